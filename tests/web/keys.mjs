// SPDX-License-Identifier: MIT
// Keys as a user presses them, for the page's tests.

// MODIFIER held while KEY is pressed: Alt+S, Shift+Tab.
export async function chord(page, modifier, key) {
    await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    await page.keyboard.up(modifier);
}
