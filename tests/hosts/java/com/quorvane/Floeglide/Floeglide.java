package com.quorvane.Floeglide;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** A host that plays the game from the splash to a new profile. It lacks goFacebook on purpose. */
public final class Floeglide {
    // Half the target size, so that touches must be converted.
    private static final int WIDTH = 384;
    private static final int HEIGHT = 512;

    private static final List<String> calls = new ArrayList<>();
    private static final FloeglideView view = new FloeglideView();

    static void startAppirater() { calls.add("startAppirater"); }
    static void eventAppirater() { calls.add("eventAppirater"); }
    static void rateUs() { calls.add("rateUs"); }

    static void goTwitter() {
        calls.add("goTwitter");
        throw new IllegalStateException("a host's own failure must not reach the next frame");
    }

    private static native void createSurface(int width, int height);
    private static native int hashPixels(int width, int height);

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("floeglide");
        System.loadLibrary("test_surface");
        String resources = arguments[0];
        Path data = Files.createDirectories(Path.of(arguments[1]));
        Path profile = data.resolve("data1.usr");
        Files.deleteIfExists(profile);

        new MyUpdaterActivity().setTargetResAndExtDir(768, 1024, resources + "/");
        view.setEnvironment(resources, data.toString(), "ru");
        createSurface(WIDTH, HEIGHT);
        view.surfaceCreated(WIDTH, HEIGHT);
        checkSplashSurvivesANewSurface();
        run(210);
        view.enterBackground();
        view.enterForeground();
        checkButtonsCallTheHost();
        nameAProfile();
        String stored = new String(Files.readAllBytes(profile), StandardCharsets.UTF_8);
        check(stored.contains("\u042f\ud83d\udc27\0"), "the name is stored as UTF-8");

        view.pressBack();
        check(!view.drawFrame(), "the back key quits");
        view.shutDown();
    }

    private static void checkSplashSurvivesANewSurface() {
        int blank = hashPixels(WIDTH, HEIGHT);
        run(5);
        int splash = hashPixels(WIDTH, HEIGHT);
        check(splash != blank, "the splash is drawn");
        createSurface(WIDTH, HEIGHT);
        view.surfaceCreated(WIDTH, HEIGHT);
        run(1);
        check(hashPixels(WIDTH, HEIGHT) == splash, "the splash is the same on a new surface");
    }

    private static void checkButtonsCallTheHost() {
        // The two buttons on the tag, then the rating.
        tap(0.93, 0.195);
        tap(0.93, 0.11);
        tap(0.737, 0.305);
        check(calls.equals(List.of("startAppirater", "startAppirater", "goTwitter", "rateUs")), "calls: " + calls);
    }

    private static void nameAProfile() {
        tap(0.527, 0.51);
        run(40);
        check(FloeglideView.keyboardShown, "the keyboard opens");
        view.insertText("\u042f\ud83d\udc27x");
        view.deleteBackward();
        view.insertText("\n");
        run(40);
        check(!FloeglideView.keyboardShown, "the keyboard closes");
    }

    /** At fractions of the surface from its lower left. */
    private static void tap(double across, double up) {
        float x = (float) (across * WIDTH);
        float y = (float) ((1 - up) * HEIGHT);
        view.touchDown(0, x, y);
        view.touchMove(0, x + 1, y);
        view.touchUp(0, x + 1, y);
        run(1);
    }

    private static void run(int frames) {
        for (int i = 0; i < frames; ++i) check(view.drawFrame(), "the game runs");
    }

    private static void check(boolean condition, String what) {
        if (!condition) throw new AssertionError(what);
    }
}
