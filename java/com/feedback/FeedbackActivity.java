package com.feedback;

/** Stand-in for the feedback screen: it only hands the player's text to the library. */
public final class FeedbackActivity {
    private FeedbackActivity() {}

    /** Exported by the library: sends the feedback text (the second argument is not used). */
    public static native void SNSActionFeedback(String content, String extra);
}
