package com.zuvoplay.standin;

import com.feedback.FeedbackActivity;
import com.zuvoplay.nativeactivity.AppActivity;
import java.lang.reflect.InvocationTargetException;
import org.FBPlugin.FacebookConnectPlugin;

/**
 * Calls the library's exported native methods the way the Java side does: from a Java thread of its
 * own, never the engine's main thread. Each method runs its calls on one new thread named
 * "java-caller" and returns when that thread has finished; whatever the calls threw is thrown here.
 */
public final class JavaThreadCalls {
    private interface Calls {
        void run() throws Exception;
    }

    private JavaThreadCalls() {}

    /** Calls the activity's no-argument native methods named in `names`, in order. */
    public static void activity(String[] names) throws Throwable {
        onJavaThread(() -> {
            for (String name : names) AppActivity.class.getMethod(name).invoke(AppActivity.getInstance());
        });
    }

    public static void purchaseCallback(boolean succeeded, int type) throws Throwable {
        onJavaThread(() -> AppActivity.getInstance().nativePurchaseCallback(succeeded, type));
    }

    public static void facebookCallback(int id, String json) throws Throwable {
        onJavaThread(() -> FacebookConnectPlugin.getInstance().nativeCallback(id, json));
    }

    public static void facebookNotify(int event, int error) throws Throwable {
        onJavaThread(() -> FacebookConnectPlugin.getInstance().nativeNotifyObserver(event, error));
    }

    public static void facebookAutoLogin() throws Throwable {
        onJavaThread(() -> FacebookConnectPlugin.getInstance().nativeAutoLoginedNotifyObserver());
    }

    public static void feedback(String content, String extra) throws Throwable {
        onJavaThread(() -> FeedbackActivity.SNSActionFeedback(content, extra));
    }

    private static void onJavaThread(Calls calls) throws Throwable {
        Throwable[] thrown = new Throwable[1];
        Thread thread = new Thread(() -> {
            try {
                calls.run();
            } catch (InvocationTargetException e) {
                thrown[0] = e.getCause();
            } catch (Throwable e) {
                thrown[0] = e;
            }
        }, "java-caller");
        thread.start();
        thread.join();
        if (thrown[0] != null) throw thrown[0];
    }
}
