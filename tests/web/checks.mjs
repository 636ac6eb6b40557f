// SPDX-License-Identifier: MIT
// One line per check and the closing count, for the page's tests: a run with
// no check at all has failed too.
let failures = 0, successes = 0;

export function ok(condition, what) {
    console.log(`${condition ? "ok" : "FAIL"}: ${what}`);
    condition ? ++successes : ++failures;
}

// Prints the summary ("N checks, N failed, in WHERE") and ends the process.
export function finish(where) {
    console.log(`${successes + failures} checks, ${failures} failed, in ${where}`);
    process.exit(failures || !successes ? 1 : 0);
}
