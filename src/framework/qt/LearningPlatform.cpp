#include "../LearningPlatform.h"

// A desktop program is played outside any learning platform.
void LearningPlatform::GameBegun() {}

void LearningPlatform::GameCompleted(int, int, int) {}
