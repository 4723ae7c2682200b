package com.quorvane.Floeglide;

final class MyUpdaterActivity {
    native void setTargetResAndExtDir(int width, int height, String directory);
}
