#pragma once
// One named rewarded-video slot of the advertising service. It keeps one video loaded for its unit
// and tells the newest caller about opening, closing and the reward. A slot whose load failed stays
// unloaded until a close loads it again.

#include <functional>
#include <memory>
#include <string>

namespace qv {

class IAdsProvider;
class IRewardedAd;

class RewardAd {
public:
    using RewardCallBack = std::function<void(bool result, const std::string& typeOrMessage, double amount)>;

    std::string name = "rewardedad";
    std::string adUnitIdAndroid = "ca-app-pub-3940256099942544/5224354917";
    std::string adUnitIdIOS;  // kept for the phone build; never used here
    bool customRewardedAdRequest = false;

    RewardAd() = default;
    explicit RewardAd(std::string slotName) : name(std::move(slotName)) {}

    void CreateAndLoadRewardedAd(IAdsProvider& sdk);
    void ShowRewardedAd(std::function<void()> opened, std::function<void()> closed, RewardCallBack reward);
    bool IsLoaded() const;
    // The unit in use (set by the first load).
    const std::string& AdUnitId() const;
    // "rewarde ad name: <name>, (adUnitId): <unit>", as the log lines show a slot.
    std::string ToString() const;

private:
    struct Live;
    // Shared so that a slot can be copied into the settings list; the video's handlers reach it.
    std::shared_ptr<Live> live_;
    Live& State();
    static void Load(const std::shared_ptr<Live>& live);
};

}  // namespace qv
