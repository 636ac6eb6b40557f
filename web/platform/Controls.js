// SPDX-License-Identifier: MIT
// Finding a window's controls, and the small steps every room takes with them.

// A control of a window, by the form's name for it.
const controlOf = (form, name) => form.querySelector(`[data-control="${name}"]`);

// After the next two frames have been drawn: long enough for a screen reader
// to have taken in what the first changed (the reasons at each use).
const afterTwoFrames = run => requestAnimationFrame(() => requestAnimationFrame(run));

// The neighbour of items[index], step places on, going round at either end.
const wrappedStep = (items, index, step) => items[(index + step + items.length) % items.length];
