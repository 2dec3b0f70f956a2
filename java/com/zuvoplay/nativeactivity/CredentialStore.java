package com.zuvoplay.nativeactivity;

import com.zuvoplay.standin.Recorder;
import java.util.HashMap;
import java.util.Map;

/**
 * Stand-in for the platform's protected credential storage (on a device, secrets encrypted under a
 * key of the keystore): save and load by name, each recorded (see Recorder), the secrets kept in
 * memory for the run. Saving an empty secret removes it.
 */
public final class CredentialStore {
    private static final Map<String, String> secrets = new HashMap<>();

    private CredentialStore() {}

    public static synchronized boolean save(String name, String secret) {
        Recorder.record("CredentialStore.save", name, secret);
        if (secret.isEmpty()) {
            secrets.remove(name);
        } else {
            secrets.put(name, secret);
        }
        return true;
    }

    public static synchronized String load(String name) {
        Recorder.record("CredentialStore.load", name);
        String secret = secrets.get(name);
        return secret == null ? "" : secret;
    }
}
