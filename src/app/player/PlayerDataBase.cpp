#include "app/player/PlayerDataBase.h"

#include "app/player/BGCD.h"
#include "app/player/PendingSaves.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/player/StoredJson.h"
#include "framework/storage/AccountDataManager.h"
#include "shared/core/RestartHooks.h"

namespace velmor {

template <class T>
T& PlayerDataBase<T>::r() {
    return Slot() ? *Slot() : T::Create();
}

template <class T>
T& PlayerDataBase<T>::w() {
    T& record = r();
    Save(false);
    return record;
}

template <class T>
void PlayerDataBase<T>::Save(bool immediately) {
    if (PlayerDataBase* record = Slot().get()) record->InnerSave(immediately);
}

template <class T>
void PlayerDataBase<T>::Clearn(bool immediately) {
    Save(immediately);
    Set(nullptr);
}

template <class T>
void PlayerDataBase<T>::Set(std::shared_ptr<T> instance) {
    Slot() = std::move(instance);
}

template <class T>
T& PlayerDataBase<T>::Init(const std::string& key) {
    Set(std::make_shared<T>(StoredJson::Read<T>(key)));
    return *Slot();
}

template <class T>
void PlayerDataBase<T>::Save(const std::string& key, bool immediately) {
    if (!Slot()) return;
    const auto store = [key, immediately, record = Slot()] {
        AccountDataManager::SetString(key, JsonHelper::ToJson(*record), immediately);
    };
    if (immediately) {
        PendingSaves::Cancel(key);  // or it might land in another account's store
        store();
    } else {
        PendingSaves::Request(key, store);
    }
}

template <class T>
std::shared_ptr<T>& PlayerDataBase<T>::Slot() {
    static std::shared_ptr<T> _i;
    static const RestartHook forget([] { _i.reset(); });
    return _i;
}

template class PlayerDataBase<PlayerData>;
template class PlayerDataBase<PlayerGD>;
template class PlayerDataBase<PlayerGOD>;
template class PlayerDataBase<BGCD>;

}  // namespace velmor
