// The front end's operations and fields, by their member names.
#include "frontend/register.h"
#include "frontend/AdsCanSkip.h"
#include "frontend/BannerAds.h"
#include "frontend/LeaderboardReporter.h"
#include "frontend/LevelLoader.h"
#include "frontend/MainMenu.h"
#include "frontend/RewardedAdsButton.h"
#include "frontend/Score_RC.h"
#include "frontend/SoundCT.h"
#include "frontend/level_bar.h"

namespace game {

namespace {

// The string and the member pointer are independent. Renaming a member stops this from compiling
// until the pointer follows, but a mistyped string still compiles and registers a different name.
// SetNumber and AddToNumber, which take a value, have no entry; the steps listed here take none.
void register_score(plat::Registry& reg) {
    using S = Score_RC;
    reg.op<S>("Victory_Ruling", &S::Victory_Ruling);
    reg.op<S>("He_Ju", &S::He_Ju);
    reg.op<S>("RC_Win", &S::RC_Win);
    reg.op<S>("Let_Me_Go", &S::Let_Me_Go);
    reg.op<S>("ON_LMG", &S::ON_LMG);
    reg.op<S>("R_Set_Winner", &S::R_Set_Winner);
    reg.op<S>("R_Set_All_W", &S::R_Set_All_W);
    reg.op<S>("R_Set_All_Score", &S::R_Set_All_Score);
    reg.op<S>("Close_KaoHe_Mode", &S::Close_KaoHe_Mode);
    reg.op<S>("Exit", &S::Exit);
    reg.op<S>("Replay_Door", &S::Replay_Door);
    reg.op<S>("Show_AdsCanSkip", &S::Show_AdsCanSkip);
    reg.op<S>("Next_Time_Ads", &S::Next_Time_Ads);
    // Door01, ReplayDoorOn and ScoreRoll return a plat::Routine where the other steps return
    // nothing; the same call registers both kinds.
    reg.op<S>("Door01", &S::Door01);
    reg.op<S>("ReplayDoorOn", &S::ReplayDoorOn);
    reg.op<S>("RC_Com_LiveChess", &S::RC_Com_LiveChess);
    reg.op<S>("RC_P_LiveChess", &S::RC_P_LiveChess);
    reg.op<S>("Show_In_G", &S::Show_In_G);
    reg.op<S>("ScoreRoll", &S::ScoreRoll);
    reg.op<S>("CountDownTimer", &S::CountDownTimer);
    reg.op<S>("Stop_time", &S::Stop_time);
    reg.op<S>("Player_Rank_Show", &S::Player_Rank_Show);
    reg.op<S>("Player_Rank_Rc", &S::Player_Rank_Rc);
    // CountDownTimer notes the step a count began at only when this equals the full turn, so a
    // count started from another value keeps the earlier mark.
    reg.field<S>("countDownStarValue", &S::countDownStarValue);
    reg.field<S>("Old_Player_SC", &S::Old_Player_SC);
    reg.field<S>("New_Player_SC", &S::New_Player_SC);
    reg.field<S>("transitionTime", &S::transitionTime);
    reg.field<S>("Go_Back_Main", &S::Go_Back_Main);
    reg.field<S>("rePlaydoor", &S::rePlaydoor);
    reg.field<S>("animationTime", &S::animationTime);
    // A roll is under way while currentNumber differs from desiredNumber, so writing one of them
    // alone sets the number moving. initialNumber fixes the speed: at a rate of 0.5, going from
    // 100 to 174 gains 37 a second and takes two seconds.
    reg.field<S>("desiredNumber", &S::desiredNumber);
    reg.field<S>("initialNumber", &S::initialNumber);
    reg.field<S>("currentNumber", &S::currentNumber);
}

// Door01, Player_Rank_Rc and transitionTime also appear in Score_RC's list; the template argument
// tells the classes apart.
void register_menu(plat::Registry& reg) {
    using M = MainMenu;
    reg.op<M>("PlayMOXU", &M::PlayMOXU);
    reg.op<M>("KaoHe_Go", &M::KaoHe_Go);
    reg.op<M>("ShowR_ADS", &M::ShowR_ADS);
    reg.op<M>("Rank_off", &M::Rank_off);
    reg.op<M>("ShowNextTime", &M::ShowNextTime);
    reg.op<M>("GoToPut", &M::GoToPut);
    reg.op<M>("DontAskAG", &M::DontAskAG);
    reg.op<M>("Msg_Tip", &M::Msg_Tip);
    reg.op<M>("Player_Rank_Rc", &M::Player_Rank_Rc);
    reg.op<M>("CK_KaoHe_BT", &M::CK_KaoHe_BT);
    reg.op<M>("Call_Ads_BT", &M::Call_Ads_BT);
    reg.op<M>("Sound_Btt_CT", &M::Sound_Btt_CT);
    reg.op<M>("F_Time", &M::F_Time);
    reg.op<M>("F_Time_Kao", &M::F_Time_Kao);
    reg.op<M>("Door01", &M::Door01);
    reg.op<M>("BT_ON_OFF", &M::BT_ON_OFF);
    reg.op<M>("Msg_ON_OFF", &M::Msg_ON_OFF);
    reg.op<M>("Msg_Tip_Off", &M::Msg_Tip_Off);
    // MainMenu has one handler per action with the challenge as its argument, while a registered
    // step takes none. Each row therefore ties a challenge to its three names.
    struct Named {
        Challenge c;
        const char* on;
        const char* off;
        const char* close;
    };
    for (const Named& n : {Named{Challenge::KongBu, "KongBu_On", "KongBu_Off", "KongBu_CT_close"},
                           Named{Challenge::Mang, "Mang_On", "Mang_Off", "Mang_CT_close"}}) {
        // Copied so that the lambdas hold the value itself: `n` refers into a temporary list that
        // is gone once the loop ends, while the lambdas are handed to the registry.
        const Challenge c = n.c;
        // For the first row, "KongBu_On" ends up calling Challenge_On(Challenge::KongBu).
        reg.op_fn<M>(n.on, [c](M& m) { m.Challenge_On(c); });
        reg.op_fn<M>(n.off, [c](M& m) { m.Challenge_Off(c); });
        reg.op_fn<M>(n.close, [c](M& m) { m.Challenge_CT_close(c); });
    }
    reg.field<M>("transitionTime", &M::transitionTime);
    reg.field<M>("Bgm_CT", &M::Bgm_CT);

    // TryToRead and LevelLoader are classes of their own, registered along with the menu.
    reg.op<TryToRead>("BackOne", &TryToRead::BackOne);

    reg.op<LevelLoader>("LoadNextLevel", &LevelLoader::LoadNextLevel);
    reg.op<LevelLoader>("LoadLevel", &LevelLoader::LoadLevel);
    reg.field<LevelLoader>("transitionTime", &LevelLoader::transitionTime);
    reg.field<LevelLoader>("nextLvName", &LevelLoader::nextLvName);
}

// The overrides play and game_music are private and have no entry: they are called through
// dc::SoundPlayer. SoundBGM02_ON does the same as game_music by name.
void register_sound(plat::Registry& reg) {
    using C = SoundCT;
    reg.op<C>("SoundOn", &C::SoundOn);
    reg.op<C>("SoundOff", &C::SoundOff);
    reg.op<C>("Stop_Bgm01", &C::Stop_Bgm01);
    reg.op<C>("SoundBGM02_ON", &C::SoundBGM02_ON);
    reg.op<C>("SoundBGM02_Off", &C::SoundBGM02_Off);
    reg.op<C>("SoundBT01", &C::SoundBT01);
    reg.op<C>("SoundBTChess", &C::SoundBTChess);
    reg.op<C>("Sound_Open_Cheng", &C::Sound_Open_Cheng);
    reg.op<C>("Sound_Score_Roll", &C::Sound_Score_Roll);
    // Writing this field changes the flag alone; the stored setting and the music follow only
    // through SoundOn and SoundOff.
    reg.field<C>("Bgm_CT", &C::Bgm_CT);
}

// Serves both video classes; `Ad` must offer show(), Ads_Is_Ok(), gameId and myPlacementId. Only
// the name of the show step differs, so the caller passes it.
template <class Ad>
void register_video_ad(plat::Registry& reg, const char* show) {
    reg.op_fn<Ad>(show, [](Ad& a) { a.show(); });
    reg.op_fn<Ad>("Ads_Is_Ok", [](Ad& a) { a.Ads_Is_Ok(); });
    // RewardedAdsButton inherits this member, so the pointer's type names the base class, not
    // `Ad`; the field type is spelled out instead of being deduced from it.
    reg.field<Ad, std::string>("gameId", &Ad::gameId);
    reg.field<Ad, std::string>("myPlacementId", &Ad::myPlacementId);
}

void register_services(plat::Registry& reg) {
    register_video_ad<AdsCanSkip>(reg, "ShowAdsCanSkipVideo");
    register_video_ad<RewardedAdsButton>(reg, "ShowRewardedVideo");
    // BannerAds::on_start starts this routine by itself as well.
    reg.op<BannerAds>("ShowBannerWhenReady", &BannerAds::ShowBannerWhenReady);
    reg.field<BannerAds>("gameId", &BannerAds::gameId);
    reg.field<BannerAds>("placementId", &BannerAds::placementId);
    reg.field<BannerAds>("testMode", &BannerAds::testMode);

    using L = LeaderboardReporter;
    // Score_RC::Player_Rank_Rc calls this one first, even for a score without a band, and then the
    // band's own report through a member pointer, not through these names.
    reg.op<L>("UpdateLeaderboardScorelvAll", &L::UpdateLeaderboardScorelvAll);
    reg.op<L>("UpdateLeaderboardScorelv01", &L::UpdateLeaderboardScorelv01);
    reg.op<L>("UpdateLeaderboardScorelv02", &L::UpdateLeaderboardScorelv02);
    reg.op<L>("UpdateLeaderboardScorelv03New", &L::UpdateLeaderboardScorelv03New);
    reg.op<L>("UpdateLeaderboardScorelv04", &L::UpdateLeaderboardScorelv04);
    reg.op<L>("OpenLeaderboard", &L::OpenLeaderboard);
}

}  // namespace

// The four groups register different classes, so none needs another to have run before it.
void register_frontend(plat::Registry& reg) {
    register_score(reg);
    register_menu(reg);
    register_sound(reg);
    register_services(reg);
}

}  // namespace game
