// A plan applied to the demo configuration: the settings it saves, the coefficient file it
// writes, and a program file equal to a fresh start-up's "Записать" of the settings it saved.
#include "workspace/PlanActions.h"

#include "filters/CoefficientFiles.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace gc::test;

namespace {

class PlanActionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy(GC_DEMO_DIR, dir_, fs::copy_options::recursive);
        ws_.workDir = dir_;
        ASSERT_TRUE(gc::RunStartUp(ws_).settingsRead);
    }

    // The best plan of `mode` for 12.5 MS/s out of the demo's 100 MHz, flat to 4.5 MHz, 80 dB
    // down from 6.25 MHz.
    gc::ChannelPlan Plan(int32_t mode, int channel) {
        gc::PlanRequirement req;
        req.outputRateHz = 12.5e6;
        req.PassbandHz = 4.5e6;
        req.StopbandHz = 6.25e6;
        req.mode = mode;
        const gc::PlanList list = gc::PlanChannel(ws_.settings, ws_.moduleType, channel, req);
        EXPECT_TRUE(list.anyMeets());
        return list.plans.front();
    }

    // The settings file read back, and the program file a fresh start-up on it saves.
    std::pair<gc::DdcSettings, std::string> Resaved(const fs::path& lab) {
        gc::Workspace fresh;
        fresh.workDir = dir_;
        EXPECT_TRUE(gc::RunStartUp(fresh, lab).settingsRead);
        const fs::path again = dir_ / "CONFIGS" / "again.lab";
        const gc::SaveResult r = gc::SaveConfiguration(fresh, again);
        EXPECT_FALSE(r.refusal);
        return {fresh.settings, ReadWholeFile(r.programPath)};
    }

    const TempFolder folder_{"gc_plan"};
    const fs::path dir_ = folder_.path();
    gc::Workspace ws_;
};

// The demo is in Full rate; a SplitIQ plan for channel B changes the mode as the mode list does
// and sets the pair's source, A, and C, the other channel the save compares.
TEST_F(PlanActionsTest, APairedPlanSetsTheSourceAndTheComparedChannel) {
    const gc::ChannelPlan plan = Plan(gc::ModeSplitIQ, 1);
    ASSERT_TRUE(plan.meets);
    const std::string nameB = ws_.settings.PfirFileName(1);
    const fs::path lab = dir_ / "CONFIGS" / "planned.lab";
    const gc::PlanApplyResult r = gc::ApplyPlan(ws_, 1, plan, lab);
    ASSERT_FALSE(r.error) << gc::EnglishText(r.error);
    ASSERT_FALSE(r.save.refusal);
    EXPECT_TRUE(r.save.settingsWritten && r.save.programWritten);
    EXPECT_EQ(r.tapsName, gc::PlanFileName(plan));

    gc::ChannelFilter written;
    ASSERT_TRUE(gc::LoadChannelTaps(written, dir_ / "FILTERS" / r.tapsName).ok());
    for (size_t i = 0; i < plan.design.taps.size(); ++i)
        ASSERT_EQ(written.FileTaps[i], plan.design.taps[i]);

    const auto [s, prg] = Resaved(lab);
    EXPECT_EQ(s.ModeOfInput, gc::ModeSplitIQ);
    for (const size_t c : {0u, 2u}) {
        EXPECT_EQ(s.CicM1Dec[c], plan.split.cicDec);
        EXPECT_EQ(s.FirDec[c], plan.split.firDec);
    }
    EXPECT_EQ(s.PfirFileName(0), r.tapsName);
    EXPECT_EQ(s.PfirFileName(1), nameB);
    EXPECT_EQ(prg, ReadWholeFile(r.save.programPath));
}

TEST_F(PlanActionsTest, AFullRatePlanSetsAllFourChannels) {
    const gc::ChannelPlan plan = Plan(gc::ModeFullRate, 2);
    ASSERT_TRUE(plan.meets);
    // Channels with totals of their own, which the save would refuse beside the plan's.
    ws_.settings.CicDec = {5, 6, 7, 9};
    const fs::path lab = dir_ / "CONFIGS" / "planned.lab";
    const gc::PlanApplyResult r = gc::ApplyPlan(ws_, 2, plan, lab);
    ASSERT_FALSE(r.error) << gc::EnglishText(r.error);
    ASSERT_FALSE(r.save.refusal);
    const auto [s, prg] = Resaved(lab);
    EXPECT_EQ(s.ModeOfInput, gc::ModeFullRate);
    for (size_t c = 0; c < gc::kChannels; ++c) {
        EXPECT_EQ(s.CicM0Dec[c], plan.split.cicDec);
        EXPECT_EQ(s.FirDec[c], plan.split.firDec);
    }
    EXPECT_EQ(s.PfirFileName(2), r.tapsName);
    EXPECT_EQ(prg, ReadWholeFile(r.save.programPath));
}

TEST_F(PlanActionsTest, APlanThatMissesWritesNothing) {
    gc::ChannelPlan plan = Plan(gc::ModeFullRate, 0);
    plan.meets = false;
    const auto before = Listing(dir_ / "FILTERS");
    const gc::PlanApplyResult r = gc::ApplyPlan(ws_, 0, plan, dir_ / "CONFIGS" / "planned.lab");
    EXPECT_EQ(r.error.code, gc::MessageCode::PlanDoesNotMeet);
    EXPECT_EQ(Listing(dir_ / "FILTERS"), before);
    EXPECT_FALSE(fs::exists(dir_ / "CONFIGS" / "planned.lab"));
}

} // namespace
