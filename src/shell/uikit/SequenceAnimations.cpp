/*
 * Builds each component's key frames into one tween sequence and decides what an interruption
 * leaves behind. Schedule prepares the target and waits for the delay; Play then replaces any
 * earlier sequence and has the subclass append its frames. Disabling cancels a waiting Play and
 * hands the sequence to Interrupt. Closing moves hang on the sequence's completion, so they come
 * after all the loops and not after each round.
 */
#include "shell/uikit/SequenceAnimations.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace lexmoor {
namespace {

Tween Eased(const Tween& step, const auto& frame) {
    return frame.curve.keys.empty() ? step.SetEase(frame.ease) : step.SetEase(frame.curve);
}

}  // namespace

void SequenceAnimation::OnEnable() {
    if (PlayOnEnable) Schedule();
}

void SequenceAnimation::OnStart() {
    // PlayOnEnable takes precedence, or the first enabling would schedule the animation twice.
    if (!PlayOnEnable && PlayOnStart) Schedule();
}

void SequenceAnimation::OnDisable() {
    // Without this, a delayed Play would start on a disabled component. Interrupt runs even if
    // Play was never reached, so it can still put the target in its final place.
    CancelCall("Play");
    Interrupt(std::exchange(sq_, {}));
}

// Calling Play directly skips both Prepare and the delay.
void SequenceAnimation::Schedule() {
    Prepare();
    CallLater("Play", delay, &SequenceAnimation::Play);
}

void SequenceAnimation::Play() {
    sq_.Kill();
    sq_ = Animate().Sequence();
    AppendFrames(sq_);
    // The pause belongs to every round: one second of frames, an interval of 0.5 and 3 loops take
    // 4.5 seconds.
    if (isLoop) sq_.AppendInterval(interval).SetLoops(loops, loopType);
}

void SequenceAnimation::Stop(std::function<void()> stopAction) {
    sq_.Complete();
    if (stopAction) stopAction();
}

void GUIGameObjectAnchorMoveSequenceAnimation::AppendFrames(const Tween& sequence) {
    for (const GUIAnchorMove& frame : allSequence) {
        sequence.Append(Eased(Animate().MoveTo(Target(), frame.endValue, frame.duration), frame));
    }
}

void GUIGameObjectAnchorMoveSequenceAnimation::Interrupt(const Tween& sequence) {
    sequence.Complete();
    // Set after completing, which itself moves the target to the sequence's end.
    if (setToCompletePosition) Target().SetPosition(completePosition);
}

void GUIAnchorMoveSequenceAnimation::AppendFrames(const Tween& sequence) {
    GUIGameObjectAnchorMoveSequenceAnimation::AppendFrames(sequence);
    if (!setToCompletePosition) return;
    // The glide is a tween of its own, outside the sequence that Play kills and Stop completes.
    sequence.OnComplete([this] { Animate().MoveTo(Target(), completePosition, completeDuration); });
}

// Taken once, so a later run starts from the original scale and not from where the last one left
// it.
void GUIScaleSequenceAnimation::OnWake() { originScale_ = startFromZero ? Vec2() : Target().Scale(); }

void GUIScaleSequenceAnimation::AppendFrames(const Tween& sequence) {
    const auto scale = [this](const GUIKeyFrame& frame) {
        return Animate().ScaleTo(Target(), frame.endValue, frame.duration);
    };
    for (const GUIKeyFrame& frame : allSequence) sequence.Append(scale(frame));
    // The lambda is copied into the callback because it must outlive this function.
    if (finishToCompleteRotate) sequence.OnComplete([this, scale] { scale(completeSequence); });
}

void GUIGameObjectScaleSequenceAnimation::Interrupt(const Tween& sequence) {
    // The callback is removed first, or completing would start the closing scale as a tween; the
    // end value is set directly instead.
    sequence.OnComplete(nullptr).Complete();
    if (finishToCompleteRotate) Target().SetScale(completeSequence.endValue);
}

// From 30 degrees, a value of 90 ends at 90 with To and at 120 with By, so By frames add up.
Tween GUIRotateSeqenceAnimation::Turn(const GUIRotate& frame) const {
    return Eased(frame.rotateMode == RotateMode::To ? Animate().RotateTo(Target(), frame.rotateValue, frame.duration)
                                                    : Animate().RotateBy(Target(), frame.rotateValue, frame.duration),
                 frame);
}

void GUIRotateSeqenceAnimation::AppendFrames(const Tween& sequence) {
    for (const GUIRotate& frame : allSequence) sequence.Append(Turn(frame));
    if (finishToCompleteRotate) sequence.OnComplete([this] { Turn(completeSequence); });
}

void GUIRotateSeqenceAnimation::Interrupt(const Tween& sequence) {
    sequence.Kill();
    if (startFromZero) Target().SetRotation(0);
}

template <class Faded>
void AlphaAnimation<Faded>::OnWake() {
    if (!self) self = node().template Get<Faded>();
    originAlpha_ = startFromZero ? 0 : self->Alpha();
}

template <class Faded>
void AlphaAnimation<Faded>::AppendFrames(const Tween& sequence) {
    // Set here and not in Prepare, so a direct Play starts from this alpha too, and the target
    // keeps its old alpha during the delay.
    self->SetAlpha(originAlpha_);
    for (const GUIAlpha& frame : allSequence) sequence.Append(Animate().FadeTo(*self, frame.endValue, frame.duration));
}

template <class Faded>
void AlphaAnimation<Faded>::StopWithOriginAlpha(float time) {
    // The sequence is completed before the fade starts, so the two do not compete. The fade ends
    // at 0, whatever originAlpha_ holds.
    Stop([this, time] { Animate().FadeTo(*self, 0, time); });
}

// The template's members are defined in this source file, so another faded type needs its own line
// here to link.
template class AlphaAnimation<Image>;
template class AlphaAnimation<CanvasGroup>;

}  // namespace lexmoor
