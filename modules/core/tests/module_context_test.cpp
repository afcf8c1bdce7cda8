/*
 * Checks that each module has a set of bindings of its own, although all of them are reached
 * through static calls. A test binds stores to the calendar or events context and asks the
 * contexts for them by interface. The key a store holds then tells which of the two was reached.
 * Bindings outlive the calls that make them, so they end only by Unbind, by a global reset, or,
 * for a borrowed object, with the object itself.
 */
#include "modules/core/context/module_context.h"

#include <gtest/gtest.h>

#include "engine/base/global.h"
#include "modules/core/context/context_errors.h"
#include "modules/core/data/data_provider.h"
#include "modules/core/json/json_provider.h"

namespace plumbay::wiring {
namespace {

// Remembers only which keys it holds, which is enough to tell two stores apart.
class KeyStore : public IDataProvider {
 public:
  bool HasKey(const std::string& key) const override { return _keys.contains(key); }
  void Delete(const std::string& key) override { _keys.erase(key); }
  void DeleteAll() override { _keys.clear(); }
  void ForceSave() override {}

 protected:
  // A SetValue through the interface arrives here; only the key is kept, so HasKey is the one way
  // to see what was written.
  void Write(const std::string& key, const StoredValue& /*value*/) override { _keys.insert(key); }
  bool Read(const std::string& /*key*/, const ValueSlot& /*slot*/) const override { return false; }

 private:
  std::set<std::string> _keys;
};

// The module types are never defined: they only serve as template arguments that keep the two
// contexts apart.
struct CalendarModule;
struct EventsModule;
using CalendarContext = ModuleContext<CalendarModule>;
using EventsContext = ModuleContext<EventsModule>;

class ModuleContexts : public testing::Test {
 protected:
  // Bindings are global, so one left behind would make the next test's Bind of the same interface
  // throw.
  ~ModuleContexts() override { ResetGlobals(); }
};

TEST_F(ModuleContexts, TwoModulesBindOneInterfaceEachToItsOwnObjectUntilAReset) {
  const auto calendarStore = std::make_shared<KeyStore>();
  KeyStore eventsStore;  // Borrowed: the module does not own it.
  CalendarContext::Bind<IDataProvider>(calendarStore);
  EventsContext::Bind<IDataProvider>(&eventsStore);
  CalendarContext::Bind<IJsonProvider>(std::make_shared<LibraryJsonProvider>());

  // Both modules are asked for the same interface, so only the module type can lead the two keys
  // to different stores.
  CalendarContext::GetInstance<IDataProvider>()->SetValue("calendar", 1);
  EventsContext::GetInstance<IDataProvider>()->SetValue("events", 1);
  EXPECT_TRUE(calendarStore->HasKey("calendar") && !calendarStore->HasKey("events"));
  EXPECT_TRUE(eventsStore.HasKey("events") && !eventsStore.HasKey("calendar"));
  EXPECT_TRUE(CalendarContext::GetInstance<IJsonProvider>());
  // The JSON provider was bound for the calendar alone, and the events module must not find it.
  EXPECT_FALSE(EventsContext::GetInstance<IJsonProvider>());

  // Either kind of provider can be held as a reference that cannot dangle.
  const Ref<IDataProvider> shared = CalendarContext::GetInstance<IDataProvider>();
  const Ref<IDataProvider> borrowed = EventsContext::GetInstance<IDataProvider>();
  EXPECT_EQ(shared.Get(), calendarStore.get());
  EXPECT_EQ(borrowed.Get(), &eventsStore);

  ResetGlobals();
  EXPECT_FALSE(CalendarContext::GetInstance<IDataProvider>());
  EXPECT_FALSE(CalendarContext::GetInstance<IJsonProvider>());
  EXPECT_FALSE(EventsContext::GetInstance<IDataProvider>());
  // The reference named shared is still in scope here, so a count of 1 also shows that a Ref does
  // not own its target.
  EXPECT_EQ(calendarStore.use_count(), 1) << "the reset let go of the shared store";
  CalendarContext::Bind<IDataProvider>(calendarStore);  // A second start of the game binds afresh.
  EXPECT_EQ(CalendarContext::GetInstance<IDataProvider>().Get(), calendarStore.get());
}

TEST_F(ModuleContexts, ASecondBindingIsRefusedUntilTheFirstIsUnboundOrGone) {
  const auto first = std::make_shared<KeyStore>();
  CalendarContext::Bind<IDataProvider>(first);
  // The refused store must not displace the first one, which the check after the next confirms.
  EXPECT_THROW(CalendarContext::Bind<IDataProvider>(std::make_shared<KeyStore>()),
               VMultipleInstanceException);
  // An empty pointer is refused as an argument, before it can pass for a binding.
  EXPECT_THROW(CalendarContext::Bind<IJsonProvider>(std::shared_ptr<IJsonProvider>()), std::invalid_argument);
  EXPECT_EQ(CalendarContext::GetInstance<IDataProvider>().Get(), first.get());

  EXPECT_TRUE(CalendarContext::Unbind<IDataProvider>());
  // Unbinding with nothing bound is no error; it just reports false.
  EXPECT_FALSE(CalendarContext::Unbind<IDataProvider>());
  EXPECT_FALSE(CalendarContext::GetInstance<IDataProvider>());

  {
    KeyStore dying;
    // Bound by address and never unbound. Once the store is destroyed, the context must report
    // nothing rather than a dangling pointer, and the place must be free for the next Bind.
    CalendarContext::Bind<IDataProvider>(&dying);
  }
  EXPECT_FALSE(CalendarContext::GetInstance<IDataProvider>());
  const auto second = std::make_shared<KeyStore>();
  CalendarContext::Bind<IDataProvider>(second);
  EXPECT_EQ(CalendarContext::GetInstance<IDataProvider>().Get(), second.get());
}

TEST_F(ModuleContexts, AWaitIsAnsweredByItsOwnModuleOnly) {
  std::vector<std::string> heard;
  // The wait is registered before anything is bound, so it can only be answered by a later Bind.
  const auto calendarWait = CalendarContext::AddCallback<IDataProvider>(
      [&](const Service<IDataProvider>& store) {
        // Names the store by its content: an answer from the wrong module would be heard as
        // "events".
        heard.push_back(store->HasKey("events") ? "events" : "calendar");
      },
      /*onlyBind=*/true);
  auto eventsStore = std::make_shared<KeyStore>();
  eventsStore->SetValue("events", 1);
  EventsContext::Bind<IDataProvider>(eventsStore);
  EXPECT_TRUE(heard.empty());
  // This store is empty, so the callback reports "calendar", and exactly once.
  CalendarContext::Bind<IDataProvider>(std::make_shared<KeyStore>());
  EXPECT_EQ(heard, std::vector<std::string>{"calendar"});
}

}  // namespace
}  // namespace plumbay::wiring
