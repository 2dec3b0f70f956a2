#pragma once
// CurlDemo: a layer that, when it is initialised, downloads one test picture over libcurl into the
// writable path as "ceshi.jpg", blocking the caller for the transfer (at most 20 s) and logging its
// progress. The picture's address is the user setting kTestUrlSettingKey; without one nothing is
// fetched. The file is kept only when the transfer ended with a 2xx answer, and it is written
// through a temporary file. No screen opens it.

#include <string>

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

class CurlDemo : public engine::Layer {
  public:
    // The user setting that holds the test picture's address.
    static constexpr const char* kTestUrlSettingKey = "curl_demo_url";

    // A new scene holding a new demo layer.
    static engine::Scene* createScene();
    // A new demo layer (its download done), or null.
    static CurlDemo* create();
    // Runs the download; true.
    bool init() override;

    std::string getDescription() const override { return "CurlDemo"; }

  protected:
    CurlDemo() = default;
};
