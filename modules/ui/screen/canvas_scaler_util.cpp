/*
 * Sets the reference resolution of the CanvasScaler beside it to the screen size divided by the
 * device's native scale: 1080 by 1920 pixels at scale 3 gives 360 by 640.
 */
#include "modules/ui/screen/canvas_scaler_util.h"

#include "engine/platform/native_bridge.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas/canvas.h"

namespace plumbay {

void CanvasScalerUtil::ApplyReferenceResolution() {
  const auto scale = NativeBridge::CallStatic<float>("com.tovanik.DeviceHelper", "getNativeScale");
  if (scale != 0) ApplyDynamicReferenceResolution(scale);
}

void CanvasScalerUtil::ApplyDynamicReferenceResolution(float scaleFactor) {
  GetComponent<CanvasScaler>()->SetReferenceResolution(Screen::Size() / scaleFactor);
}

}  // namespace plumbay
