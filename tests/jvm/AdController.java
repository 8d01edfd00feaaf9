package com.lumivexgames.adservice;

/** Stands in for the application's controller, and remembers the last call it got. */
public final class AdController {
    private static String lastCall = "";
    private static boolean throwing;

    public static String LastCall() { return lastCall; }
    public static void SetThrowing(boolean on) { throwing = on; }

    public static native void UserImage(int result);

    public static void Init() { note("Init"); }
    public static void FetchAd(int type, String name) { note("FetchAd", type, name); }
    public static void ShowAd(int type, String name) { note("ShowAd", type, name); }
    public static void ShowMediationDialog() { note("ShowMediationDialog"); }
    public static void ShowBanner(String name, boolean flag) { note("ShowBanner", name, flag); }
    public static void HideBanner() { note("HideBanner"); }
    public static void InviteFriends() { note("InviteFriends"); }
    public static void Share(String json) { note("Share", json, json.codePoints().count()); }
    public static void GetPhotoImage(String key) { note("GetPhotoImage", key); }
    public static void GetLibraryImage(String key) { note("GetLibraryImage", key); }

    public static int GetAdState(int type, String name) {
        note("GetAdState", type, name);
        return 2;
    }

    public static int GetIncentiveResult(String name) {
        note("GetIncentiveResult", name);
        return 5;
    }

    public static boolean OpenURL(String url) {
        note("OpenURL", url);
        return true;
    }

    public static boolean IsBannerShowing() {
        note("IsBannerShowing");
        return true;
    }

    public static String GetBannerDimensions() {
        note("GetBannerDimensions");
        return "10 20 320 50";
    }

    private static void note(String method, Object... details) {
        if (throwing) throw new IllegalStateException(method);
        lastCall = method;
        for (Object detail : details) lastCall += " " + detail;
    }
}
