// The triple-mix step over the three unit records, run in unit 3's frame.
#pragma once

void TripleMix();
