#include "app/Application.h"

#include "platform/Workers.h"

namespace lexmoor {

Application::~Application() { platform_.workers->AwaitIdle(); }

}  // namespace lexmoor
