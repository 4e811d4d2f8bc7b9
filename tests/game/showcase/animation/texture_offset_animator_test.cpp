/*
 * Runs a sprite-sheet animator on a mesh renderer and compares the texture offsets it sets, frame
 * by frame, with the cells the grid should give. MakeSheet builds an object from a line of
 * settings, Watch records the offsets that the renderer's material goes through, and ReadingOrder
 * computes the list to compare them with. Sheets made without instanceMaterial write to the one
 * loaded material, so the tests also follow who owns a copy and when it goes. The last tests cover
 * the callback list and grids that have no cells.
 */
#include <algorithm>

#include "engine/render/renderer.h"
#include "game/showcase/animation/texture_offset_animator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class SpriteSheet : public EngineTest {
protected:
    // Written before a test body runs, because the objects that MakeSheet adds name this material.
    SpriteSheet() { WriteContent("materials/sheet.yaml", "color: [1, 1, 1]"); }

    // Doubled braces come out of Format as single ones, so settings lands as the YAML map of the
    // animator. The object is found again by its name, so tests that keep two sheets alive give
    // them different names.
    Ref<TextureOffsetAnimator> MakeSheet(std::string_view settings, std::string_view name = "Sheet") {
        AddObjects(
            Format("- {{name: {}, components: [MeshRenderer: {{material: materials/sheet}}, "
                   "TextureOffsetAnimator: {}]}}",
                   name, settings));
        return At<TextureOffsetAnimator>(name);
    }

    static Ref<Material> Shown(const Ref<TextureOffsetAnimator>& sheet) {
        return sheet->GetComponent<Renderer>()->sharedMaterial();
    }

    /// The offsets that the sheet shows over that time, each once, in order.
    std::vector<Vector2> Watch(const Ref<TextureOffsetAnimator>& sheet, float seconds) {
        std::vector<Vector2> shown;
        // Counts in frames of a sixtieth of a second: 1.25 seconds are 75 frames. At ten cells a
        // second a cell lasts about six of them, which is why repeats have to be dropped.
        for (int i = 0; i < ToInt(seconds * 60); ++i) {
            RunFrames();
            const Vector2 offset = Shown(sheet)->mainTextureOffset();
            // Compares with the last entry alone, so a cell that comes round again in a later loop
            // is listed again.
            if (shown.empty() || shown.back() != offset) shown.push_back(offset);
        }
        return shown;
    }

    /// Cells in reading order, as offsets of a sheet whose cells are shown whole.
    static std::vector<Vector2> ReadingOrder(int columns, int rows, int count) {
        std::vector<Vector2> cells;
        for (int i = 0; i < count; ++i) {
            // Rows are counted from the top but offsets from the bottom, hence rows - 1 - row
            // below. With 2 columns and 3 rows, i = 3 is row 1, column 1 and gives (1/2, 1/3); i =
            // 6 wraps to row 0 and gives (0, 2/3).
            const int row = i / columns % rows, column = i % columns;
            cells.emplace_back(static_cast<float>(column) / columns, static_cast<float>(rows - 1 - row) / rows);
        }
        return cells;
    }
};

// Lengths are compared first, so one step too many or too few fails even if the rest agrees. After
// that, a pair may lie 1e-5 apart to allow for rounding.
MATCHER_P(OffsetsAre, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (size_t i = 0; i < arg.size(); ++i) {
        if (Vector2::Distance(arg[i], expected[i]) > 1e-5f) return false;
    }
    return true;
}

TEST_F(SpriteSheet, ASinglePassShowsEveryCellFromTopLeftThenCallsBack) {
    const Ref<TextureOffsetAnimator> sheet =
        MakeSheet("{columns: 4, rows: 4, framesPerSecond: 10, playOnce: true, useCallbacks: true}");
    int calls = 0;
    float calledAt = 0;
    const TextureOffsetAnimator::Callback callback = MakeShared<Event<>>();
    callback->AddListener([&] { ++calls, calledAt = Time::time(); });
    sheet->addCallback(callback);
    const float start = Time::time();

    // Sixteen cells take 1.6 of the 2 seconds watched, so an exact match also shows that no offset
    // follows the last cell.
    EXPECT_THAT(Watch(sheet, 2), OffsetsAre(ReadingOrder(4, 4, 16)));
    EXPECT_EQ(calls, 1);
    // The last cell has its full tenth of a second before the callback: 16 * 0.1 = 1.6, not 1.5.
    // The tolerance is three frames.
    EXPECT_NEAR(calledAt - start, 1.6f, 0.05f);
    EXPECT_FALSE(sheet->playing);
    EXPECT_THAT(Shown(sheet)->mainTextureScale(), IsNear(Vector2(0.25f, 0.25f)));
}

TEST_F(SpriteSheet, LoopsInReadingOrder) {
    const Ref<TextureOffsetAnimator> sheet = MakeSheet("{columns: 2, rows: 3, framesPerSecond: 10}");
    // Twelve cells are two loops of six; the thirteenth is the first cell again. Stopping half way
    // through it keeps the count from depending on a single frame.
    EXPECT_THAT(Watch(sheet, 1.25f), OffsetsAre(ReadingOrder(2, 3, 13)));
    EXPECT_TRUE(sheet->playing);
}

TEST_F(SpriteSheet, ASingleRowIsShownOnceWhenPlayedOnce) {
    const Ref<TextureOffsetAnimator> sheet =
        MakeSheet("{columns: 3, rows: 1, framesPerSecond: 10, playOnce: true, hideWhenDone: true}");
    EXPECT_THAT(Watch(sheet, 1), OffsetsAre(ReadingOrder(3, 1, 3)));
    EXPECT_FALSE(sheet->playing);
    EXPECT_FALSE(sheet->GetComponent<Renderer>()->enabled());

    sheet->play();  // shows itself again
    // No frame has run since play(), so that call itself has to switch the renderer back on.
    EXPECT_TRUE(sheet->GetComponent<Renderer>()->enabled());
    EXPECT_THAT(Watch(sheet, 1), OffsetsAre(ReadingOrder(3, 1, 3)));

    // Looping, the same row is shown cell by cell from the left, over and over.
    const Ref<TextureOffsetAnimator> looping = MakeSheet("{columns: 3, rows: 1, framesPerSecond: 10}", "Looping");
    EXPECT_THAT(Watch(looping, 0.55f), OffsetsAre(ReadingOrder(3, 1, 6)));
}

TEST_F(SpriteSheet, PlayingAgainRestartsTheOneRunningPass) {
    const Ref<TextureOffsetAnimator> sheet = MakeSheet("{columns: 4, rows: 4, framesPerSecond: 10}");
    // By now the pass is at its fourth cell, so a play() that did not restart would give a list
    // that begins there and not at the top left.
    RunSeconds(0.35f);
    sheet->play();
    sheet->play();
    // One pass steps one cell a tenth of a second; more of them would skip cells.
    EXPECT_THAT(Watch(sheet, 0.95f), OffsetsAre(ReadingOrder(4, 4, 10)));
}

TEST_F(SpriteSheet, CellsMadeSmallerStayCentred) {
    struct Case {
        std::string settings;
        Vector2 scale, firstOffset;
    };
    // In the first case a cell is 0.5 wide and the divisor leaves 0.25, so 0.125 is free on either
    // side; the top row starts at 0.5, which gives (0.125, 0.625). In the second a cell is 0.25 by
    // 0.5, and half of each reduction, 0.025 and 0.05, is added together with cellOffset.
    const Case cases[] = {
        {"{columns: 2, rows: 2, cellScaleDivisor: [2, 2]}", {0.25f, 0.25f}, {0.125f, 0.625f}},
        {"{columns: 4, rows: 2, scaleReduction: [0.05, 0.1], cellOffset: [0.01, 0.02]}",
         {0.2f, 0.4f},
         {0.025f + 0.01f, 0.5f + 0.05f + 0.02f}},
    };
    int made = 0;
    for (const Case& each : cases) {
        const Ref<TextureOffsetAnimator> sheet = MakeSheet(each.settings, Format("Sheet {}", made++));
        RunFrames();
        EXPECT_THAT(Shown(sheet)->mainTextureScale(), IsNear(each.scale, 1e-6f)) << each.settings;
        EXPECT_THAT(Shown(sheet)->mainTextureOffset(), IsNear(each.firstOffset, 1e-6f)) << each.settings;
        // These sheets share one material, so the old one has to be gone before the next sets its
        // own scale and offset.
        Destroy(sheet->gameObject());
        RunFrames();
    }
}

TEST_F(SpriteSheet, APrivateCopyKeepsTwoSheetsApartAndGoesWithTheComponent) {
    const Ref<Material> shared = Resources::Load<Material>("materials/sheet");
    const Ref<TextureOffsetAnimator> first = MakeSheet("{columns: 4, rows: 4, instanceMaterial: true}", "First");
    // Gives the first sheet a head start. If both wrote to one material, the two offsets compared
    // below would be the same value.
    RunSeconds(0.25f);
    const Ref<TextureOffsetAnimator> second = MakeSheet("{columns: 4, rows: 4, instanceMaterial: true}", "Second");
    RunFrames(2);
    // Held past the destruction of its component: the reference tests false once the material is
    // destroyed, which is how the copy is seen to go.
    const Ref<Material> copy = Shown(first);
    EXPECT_NE(copy, shared);
    EXPECT_NE(Shown(second), shared);
    EXPECT_NE(Shown(first)->mainTextureOffset(), Shown(second)->mainTextureOffset());
    EXPECT_THAT(shared->mainTextureScale(), IsNear(Vector2(1, 1)));
    EXPECT_THAT(shared->mainTextureOffset(), IsNear(Vector2(0, 0)));

    Destroy(first);
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(shared);
    EXPECT_THAT(shared->mainTextureOffset(), IsNear(Vector2(0, 0)));

    // Without copies, both write to the one material.
    const Ref<TextureOffsetAnimator> third = MakeSheet("{columns: 4, rows: 4}", "Third");
    const Ref<TextureOffsetAnimator> fourth = MakeSheet("{columns: 4, rows: 4}", "Fourth");
    RunFrames();
    EXPECT_EQ(Shown(third), shared);
    EXPECT_EQ(Shown(fourth), shared);
}

TEST_F(SpriteSheet, ChangingMaterialDropsTheOldCopyOnly) {
    const Ref<Material> shared = Resources::Load<Material>("materials/sheet");
    const Ref<TextureOffsetAnimator> sheet = MakeSheet("{columns: 2, rows: 2, instanceMaterial: true}");
    const Ref<Material> firstCopy = Shown(sheet);
    // Replaces one owned copy with another, and the next call replaces that with the shared
    // material itself. Both copies have to go, while the shared one must outlive the component.
    sheet->setMaterial(shared, true);
    const Ref<Material> secondCopy = Shown(sheet);
    sheet->setMaterial(shared, false);
    RunFrames();
    EXPECT_FALSE(firstCopy);
    EXPECT_FALSE(secondCopy);
    EXPECT_EQ(Shown(sheet), shared);
    EXPECT_FALSE(sheet->ownsMaterial);
    Destroy(sheet);
    RunFrames();
    EXPECT_TRUE(shared);
}

TEST_F(SpriteSheet, CallbacksNeedTheListMadeOnWaking) {
    const Ref<TextureOffsetAnimator> sheet = MakeSheet("{columns: 2, rows: 1, playOnce: true}");
    int calls = 0;
    const TextureOffsetAnimator::Callback callback = MakeShared<Event<>>();
    callback->AddListener([&] { ++calls; });
    sheet->useCallbacks = true;  // too late
    sheet->addCallback(callback);
    ExpectWarning("callback");
    sheet->removeCallback(callback);
    ExpectWarning("callback");
    RunSeconds(0.5f);
    EXPECT_FALSE(sheet->playing);
    EXPECT_EQ(calls, 0);

    const Ref<TextureOffsetAnimator> listed =
        MakeSheet("{columns: 2, rows: 1, playOnce: true, useCallbacks: true}", "Listed");
    // One callback may be in the list twice, and a removal takes out a single entry, so one call
    // is left for this pass.
    listed->addCallback(callback);
    listed->addCallback(callback);
    listed->removeCallback(callback);  // the first of the two
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 1);

    // Turned off after waking, the list made then still takes callbacks and calls them.
    const auto warnings = [&] {
        return std::ranges::count_if(
            logLines(), [](const std::string& line) { return line.find("a callback") != std::string::npos; });
    };
    const auto warnedBefore = warnings();
    listed->useCallbacks = false;
    listed->addCallback(callback);
    listed->play();
    RunSeconds(0.5f);
    EXPECT_FALSE(listed->playing);
    EXPECT_EQ(calls, 3) << "the callback left in the list and the one added after";
    listed->removeCallback(callback);
    listed->removeCallback(callback);
    // Both entries are out by now, so a third pass ends without a call and the count stays at 3.
    listed->play();
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(warnings(), warnedBefore);
}

TEST_F(SpriteSheet, AGridWithoutCellsIsAScriptError) {
    int made = 0;
    // The last grid has positive sides, but 70000 * 70000 is 4.9 billion cells, more than a 32-bit
    // int can hold.
    for (const char* grid : {"columns: 0, rows: 2", "columns: 0, rows: 1", "columns: 3, rows: 0",
                             "columns: -1, rows: 2", "columns: 70000, rows: 70000"}) {
        // Played once as well as looping, the pass is refused before it starts.
        for (const char* once : {"playOnce: false", "playOnce: true, hideWhenDone: true"}) {
            const std::string settings = Format("{{{}, {}}}", grid, once);
            const Ref<TextureOffsetAnimator> sheet = MakeSheet(settings, Format("Empty {}", made++));
            RunFrames();
            ExpectError("sprite sheet");
            EXPECT_FALSE(sheet->playing) << settings;
            Destroy(sheet->gameObject());
            RunFrames();
        }
    }

    // These grids are valid when the pass starts and are emptied while it runs, so the failure
    // comes from a later step and differs between columns and rows. Pointers to members let one
    // loop body clear either.
    for (auto [setting, error] : {std::pair{&TextureOffsetAnimator::columns, "division by zero"},
                                  std::pair{&TextureOffsetAnimator::rows, "no rows"}}) {
        const Ref<TextureOffsetAnimator> sheet = MakeSheet("{columns: 2, rows: 2}", "Playing");
        RunFrames();
        (*sheet).*setting = 0;  // while it plays
        RunSeconds(0.2f);
        ExpectError(error);
        Destroy(sheet->gameObject());
        RunFrames();
    }
}

}  // namespace
}  // namespace orvenfold
