/*
 * Tracks the latest application object through one pointer that it does not own.
 */
#include "Application.h"

#include "engine/base/log.h"

namespace {
Application* g_application = nullptr;
}

Application::Application() {
    if (g_application) engine::log("Application: a second application object replaces the first");
    g_application = this;
}

Application::~Application() {
    // A replaced object that dies later must leave its successor registered.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() {
    return g_application;
}
