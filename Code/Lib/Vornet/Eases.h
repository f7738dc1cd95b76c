#pragma once

#include "Code/Lib/Vornet/TweenFunction.h"
#include "Engine/Core/Math.h"

namespace brisk {

/// Maps a tween's linear progress, normally 0..1, to its eased progress. The named eases clamp neither.
using Ease = TweenFunction<float(float)>;

namespace Eases {

inline constexpr float halfPi = math::pi / 2;

float linear(float p);
float quadIn(float p);
float quadOut(float p);
float quadInOut(float p);
float cubicIn(float p);
float cubicOut(float p);
float cubicInOut(float p);
float quartIn(float p);
float quartOut(float p);
float quartInOut(float p);
float quintIn(float p);
float quintOut(float p);
float quintInOut(float p);
float sineIn(float p);
float sineOut(float p);
float sineInOut(float p);
float circularIn(float p);
float circularOut(float p);
float circularInOut(float p);
float expoIn(float p);
float expoOut(float p);
float expoInOut(float p);
float elasticIn(float p);
float elasticOut(float p);
float elasticInOut(float p);
float backIn(float p);
float backOut(float p);
float backInOut(float p);
float bounceIn(float p);
float bounceOut(float p);
float bounceInOut(float p);

/// Jumps from 0 to 1 and settles back to 0 in `vibrato` ever longer and smaller swings (at least 2).
/// `elasticity`, 0..1, is how far it swings below 0.
Ease punch(int vibrato = 10, float elasticity = 1);

}  // namespace Eases
}  // namespace brisk
