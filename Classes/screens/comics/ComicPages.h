#pragma once

#include "scene/Scene.h"
#include "screens/comics/myComixScene.h"

namespace floe {

/// Turns the page to a scene, with the sound of it.
void turnPageTo(Ref<Scene> scene);

/// A page whose end and whose "SKIP" lead to the first level of a season.
class mySeasonComix : public myComixScene {
protected:
    explicit mySeasonComix(Season season) : season_(season) {}

    /// The profile's map turns to the season now, and its tune starts once the page lies flat.
    void announceSeason();
    void transitionFinished() override;
    void endComix() override;
    void menuSkip() override;

private:
    ClassHook hook_{"mySeasonComix"};
    Season season_;
    bool announced_ = false;
};

/// The story begins.
class myCPage1 : public mySeasonComix {
public:
    static Ref<Scene> scene() { return makeScene<myCPage1>(); }
    myCPage1();

private:
    void endComix() override;

    ClassHook hook_{"myCPage1"};
};

/// The idea. Its pictures are in the atlases of the first page.
class myCPage2 : public mySeasonComix {
public:
    static Ref<Scene> scene() { return makeScene<myCPage2>(); }
    myCPage2();

private:
    ClassHook hook_{"myCPage2"};
};

/// From winter to spring.
class myCPage3 : public mySeasonComix {
public:
    static Ref<Scene> scene() { return makeScene<myCPage3>(); }
    myCPage3();

private:
    ClassHook hook_{"myCPage3"};
};

/// From spring to the tropics.
class myCPage4 : public mySeasonComix {
public:
    static Ref<Scene> scene() { return makeScene<myCPage4>(); }
    myCPage4();

private:
    ClassHook hook_{"myCPage4"};
};

/// The ending.
class myCPage5 : public myComixScene {
public:
    static Ref<Scene> scene() { return makeScene<myCPage5>(); }
    myCPage5();

private:
    void transitionFinished() override;
    void endComix() override;
    void menuSkip() override;

    ClassHook hook_{"myCPage5"};
};

/// The closing credits. Their pictures are in the atlases of the ending.
class myCPage6 : public myComixScene {
public:
    static Ref<Scene> scene() { return makeScene<myCPage6>(); }
    myCPage6();

private:
    void endComix() override;
    void menuSkip() override { endComix(); }

    ClassHook hook_{"myCPage6"};
};

}  // namespace floe
