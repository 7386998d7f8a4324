#include "../LearningPlatform.h"

#include <emscripten.h>

// The page's events, which scorm.js carries to the platform where the page finds one.
// clang-format off
EM_JS(void, bk_game_begun, (), {
    document.dispatchEvent(new Event('bukvolaz-game-begun'));
});
EM_JS(void, bk_game_completed, (int percent, int score, int attempts), {
    document.dispatchEvent(new CustomEvent('bukvolaz-game-completed',
                                           {detail: {percent: percent, score: score, attempts: attempts}}));
});
// clang-format on

void LearningPlatform::GameBegun()
{
    bk_game_begun();
}

void LearningPlatform::GameCompleted(int percent, int score, int attempts)
{
    bk_game_completed(percent, score, attempts);
}
