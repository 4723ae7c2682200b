package com.quorvane.Floeglide;

/** All that a host declares to run the game. Positions are pixels from the surface's upper left. */
final class FloeglideView {
    static boolean keyboardShown;

    native void setEnvironment(String resourceDir, String writableDir, String language);
    native void surfaceCreated(int width, int height);
    native boolean drawFrame();
    native void touchDown(int finger, float x, float y);
    native void touchMove(int finger, float x, float y);
    native void touchUp(int finger, float x, float y);
    native void touchCancel(int finger);
    native void insertText(String text);
    native void deleteBackward();
    native void keyboardHidden();
    native void pressBack();
    native void enterBackground();
    native void enterForeground();
    native void shutDown();

    static void showKeyboard(boolean shown) {
        keyboardShown = shown;
    }

    static void showMessage(String title, String text) {
        System.err.println(title + ": " + text);
    }
}
