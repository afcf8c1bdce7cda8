#include "modules/core/context/context_callback.h"

namespace plumbay {

ContextCallback::ContextCallback(IContext& context, std::type_index type, Callback callback, bool onlyBind)
    : _context(&context), _type(type), _callback(std::move(callback)), _onlyBind(onlyBind) {}

void ContextCallback::StartResolving() {
  if (const BoundObject object = _context->GetInstanceOfType(_type)) return OnBound(object);

  _context->TypeBound.Add(this, [this, keepAlive = shared_from_this()](std::type_index type) {
    if (type != _type || !_callback) return;
    _context->TypeBound.RemoveAll(this);
    OnBound(_context->GetInstanceOfType(_type));
  });
}

void ContextCallback::OnBound(const BoundObject& object) {
  IVInitialize* service = object.Initializable();
  if (_onlyBind || !service || service->IsInitialized()) return OnObjectReady(object);

  _starting = service;
  service->Initialized.Add(this, [this, keepAlive = shared_from_this(), lock = object.Weak()](IVInitialize&) {
    OnObjectReady(lock());
  });
}

void ContextCallback::OnObjectReady(const BoundObject& object) {
  const Callback callback = std::exchange(_callback, nullptr);
  Stop();
  if (callback) callback(object);
}

void ContextCallback::Stop() {
  const auto keepAlive = shared_from_this();
  _callback = nullptr;
  if (_context) _context->TypeBound.RemoveAll(this);
  if (_starting) _starting->Initialized.RemoveAll(this);
}

void DelegateContextCallback::StartResolving(IContext& context, const std::vector<std::type_index>& types,
                                             bool onlyBind) {
  _missing = types.size();
  _arguments.resize(types.size());
  for (size_t slot = 0; slot < types.size() && _target; ++slot) {
    auto fill = [this, keepAlive = shared_from_this(), slot](const BoundObject& object) {
      _arguments[slot] = object;
      --_missing;
      InvokeIfComplete();
    };
    const auto wait = std::make_shared<ContextCallback>(context, types[slot], std::move(fill), onlyBind);
    _waits.push_back(wait);
    wait->StartResolving();
  }
  InvokeIfComplete();
}

void DelegateContextCallback::InvokeIfComplete() {
  if (_missing > 0 || !_target) return;
  const Callback target = std::exchange(_target, nullptr);
  target(std::exchange(_arguments, {}));
}

void DelegateContextCallback::Stop() {
  _target = nullptr;
  _arguments.clear();
  for (const auto& pending : std::exchange(_waits, {})) {
    if (const auto wait = pending.lock()) wait->Stop();
  }
}

}  // namespace plumbay
