#pragma once
// Fills the hammer's rust seam: a blow on a wreck's body or on one of its panels.
void LinkRustToHammer();
