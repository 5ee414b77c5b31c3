#pragma once

// The HUD and the back key never act on a screen. They ask the current screen's state machine through these.

namespace lexmoor {

struct IBack {
    virtual ~IBack() = default;
    virtual void OnBackBtnTap() = 0;
};

struct IInvite {
    virtual ~IInvite() = default;
    virtual void OnInviteBtnTap() = 0;
};

struct IShuffle {
    virtual ~IShuffle() = default;
    virtual void OnShuffleBtnTap() = 0;
};

struct IFan {
    virtual ~IFan() = default;
    virtual void OnFanBtnTap() = 0;
};

struct IHint {
    virtual ~IHint() = default;
    virtual void OnHintBtnTap() = 0;
};

/// A state machine passes this on to its screen's controller, if that has it too.
struct IDic {
    virtual ~IDic() = default;
    virtual void OnDictionaryBtnTap() = 0;
};

/// Passed on as `IDic` is.
struct IBonusWords {
    virtual ~IBonusWords() = default;
    virtual void OnBonusWordBtnTap() = 0;
};

/// What a play screen's controller offers its state machine.
struct IPlayTools {
    virtual ~IPlayTools() = default;
    virtual void Hint() = 0;
    virtual void Shuffle() = 0;
    virtual void Fan() = 0;
};

}  // namespace lexmoor
