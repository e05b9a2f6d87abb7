// Pictures of dialogs as they settle: GTK eases a control into a new state (enabled,
// disabled, focused) over a few frames, so a picture taken after a page switch could catch
// a control half way. Turning the animations off makes every change final at its paint.
#pragma once

void TurnOffAnimations();
