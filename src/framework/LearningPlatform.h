#pragma once

// The school's learning platform that the game is played in, where there is one: a page
// opened by Moodle or the like records each pupil's games in its gradebook. The window
// tells it of each game; the desktop has no platform, and there the calls do nothing.
namespace LearningPlatform
{
// A game has begun: the first word of an empty board is drawn.
void GameBegun();

// The board is full. `percent` is the mark out of 100 that the platform keeps; `score`
// and `attempts` are as the window shows them.
void GameCompleted(int percent, int score, int attempts);
} // namespace LearningPlatform
