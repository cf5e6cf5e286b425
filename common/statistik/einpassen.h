#pragma once

class QLabel;

// The platform's sans-serif face runs wider than the one the layouts were made for: a
// label whose text would be cut off gets its font made a little smaller instead, never
// below 6 pt. Call it again after the text changes; it starts from the designed size.
void einpassen(QLabel* label);
