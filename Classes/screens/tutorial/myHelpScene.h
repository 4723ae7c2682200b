#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"
#include "screens/tutorial/TutorialScripts.h"
#include "services/myGameMgr.h"

namespace floe {

/// Plays a tutorial script, a row a tap. By itself it is the main menu's help.
class myHelpScene : public ColourLayer {
public:
    static Ref<Scene> scene() { return makeScene<myHelpScene>(); }
    myHelpScene();

    bool touchBegan(const Touch& /*touch*/) override { return true; }
    void touchEnded(const Touch& touch) override;
    bool backPressed() override;

protected:
    explicit myHelpScene(TutorialScript script);

    void transitionFinished() override;
    /// The way out after the last page.
    virtual void finish();

    myGameMgr* mgr = myGameMgr::getInstance();

private:
    static void menuBack();

    void showNext(float wait = 0);
    void show(const TutorialItem& item, float wait);
    Ref<Node> build(const TutorialItem& item, Size area) const;
    void cleanAll();
    void cleanComplete();

    ClassHook hook_{"myHelpScene"};
    TutorialScript script_;
    std::size_t page_ = 0;
    /// The next one to show.
    std::size_t row_ = 0;
    /// While a page fades out.
    bool busy_ = false;
    Ref<Node> content_;
    Ref<Sprite> tapHint_;
};

}  // namespace floe
