#include "app/application.h"

#include "app/templates.h"
#include "ui/start/front_scene.h"

namespace wc {

Application::Application(const Platform& platform, const LaunchOptions& options)
    : engine_(platform), context_(options, WC_VERSION) {
  RegisterTemplates(Scenes::Get());
  Scenes::Get().Load(kFrontSceneAddress);
}

// The scenes use the context to their end.
Application::~Application() { engine_.DestroyScenes(); }

}  // namespace wc
