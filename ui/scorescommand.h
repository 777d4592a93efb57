#pragma once

// zembliki --scores: prints the best scores of every level on stdout, and in
// one line on stderr anything wrong with the file. Needs no display. Returns
// the exit code: 0, or 1 when stdout cannot be written.
int PrintBestScores();
