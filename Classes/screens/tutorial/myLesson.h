#pragma once

#include "screens/tutorial/myHelpScene.h"

namespace floe {

/// A short tutorial before a winter level. Its end and its "SKIP" lead into that level.
class myLesson : public myHelpScene {
protected:
    /// `atlases` are the numbers of the help atlases that hold the script's pictures.
    myLesson(TutorialScript script, std::initializer_list<int> atlases, float skipHeight = 0.045f);

private:
    void finish() override;
    void menuSkip();

    ClassHook hook_{"myLesson"};
};

class myHSPage1 : public myLesson {
public:
    static Ref<Scene> scene() { return makeScene<myHSPage1>(); }
    myHSPage1() : myLesson(goalLesson(), {1}, ringedSkipHeight()) {}

private:
    ClassHook hook_{"myHSPage1"};
};

class myHSPage2 : public myLesson {
public:
    static Ref<Scene> scene() { return makeScene<myHSPage2>(); }
    myHSPage2() : myLesson(objectsLesson(), {1, 2}) {}

private:
    ClassHook hook_{"myHSPage2"};
};

class myHSPage3 : public myLesson {
public:
    static Ref<Scene> scene() { return makeScene<myHSPage3>(); }
    myHSPage3() : myLesson(springboardLesson(), {3}) {}

private:
    ClassHook hook_{"myHSPage3"};
};

class myHSPage4 : public myLesson {
public:
    static Ref<Scene> scene() { return makeScene<myHSPage4>(); }
    myHSPage4() : myLesson(miniGameLesson(), {4}) {}

private:
    ClassHook hook_{"myHSPage4"};
};

class myHSPage5 : public myLesson {
public:
    static Ref<Scene> scene() { return makeScene<myHSPage5>(); }
    myHSPage5() : myLesson(crateLesson(), {}) {}

private:
    ClassHook hook_{"myHSPage5"};
};

}  // namespace floe
