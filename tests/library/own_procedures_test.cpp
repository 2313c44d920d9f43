#include "board.h"

namespace {

TEST(OwnProcedures, APriceFromTheExtraDeckMayUseAnExtraMonsterZone) {
  Board board;
  board.Fill(me, LOCATION_MZONE, 5);
  Card payment = board.Place(me, LOCATION_GRAVE);
  Card in_hand = board.Place(me, LOCATION_HAND);
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Group paid;
  Price price = price::Banish(Yours(LOCATION_GRAVE)).Then([paid](const Call& call, const Group& g) {
    EXPECT_TRUE(g[0].IsLocation(LOCATION_REMOVED) && !call.c.IsOnField());
    paid.Merge(g);
  });
  PaidProcedure(in_hand, LOCATION_HAND, price).Register();
  PaidProcedure(fusion, LOCATION_EXTRA, price).Register();
  EXPECT_FALSE(board.CanSpecialSummon(in_hand));
  board.SpecialSummon(fusion).Choose(payment).Resolve();
  EXPECT_TRUE(fusion.IsInExtraMZone());
  EXPECT_TRUE(paid.Equal(payment));
}

TEST(OwnProcedures, ASummonWithoutTributesKeepsToTheTermsOfTheSummon) {
  Board board;
  board.Place(me, LOCATION_MZONE);
  Card monster = board.Place(me, LOCATION_HAND, {.level = 8});
  NoTributeProcedure(monster).Register();
  EXPECT_TRUE(monster.IsSummonable({.zones = 0x2}));
  EXPECT_FALSE(monster.IsSummonable({.zones = 0x1}));
  EXPECT_FALSE(monster.IsSummonable({.min_tributes = 1}));
}

// A monster that must be Special Summoned is neither Normal Summoned nor Set. Its Special Summons
// are left to its revive limit: once properly summoned, an effect may bring it back.
TEST(OwnProcedures, AMonsterThatMustBeSpecialSummonedIsOnlyKeptFromTheNormalSummon) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, {.level = 4});
  monster.EnableReviveLimit();
  monster.AddMustBeSpecialSummoned();
  EXPECT_FALSE(board.CanSummon(monster));
  EXPECT_FALSE(board.CanSet(monster));
  EXPECT_FALSE(monster.IsCanBeSpecialSummoned({}, me));
  monster.CompleteProcedure();
  EXPECT_TRUE(monster.IsCanBeSpecialSummoned({}, me));
}

// The summon watcher marks a summoned card of its passcode for the turn, and the mark is that
// card's own: the card that comes back from a banishment for a while, or moves on, was not
// summoned, and a turn face-down ends it too.
TEST(OwnProcedures, TheSummonMarkEndsWithTheLifeOfTheSummonedCard) {
  Board board;
  Card summoned = board.Place(me, LOCATION_GRAVE, {.level = 4});
  Passcode code = summoned.GetOriginalCode();
  DuelWatcher(summoned, EVENT_SPSUMMON_SUCCESS)
      .SetLabel(code)
      .SetOperation(aux::sumreg)
      .RegisterFor(PLAYER_0);
  board.SummonByEffect(summoned).Resolve();
  ASSERT_TRUE(summoned.HasFlagEffect(code));
  board
      .Do(me,
          [&](const Call&) {
            Duel::Remove(summoned, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(summoned);
          })
      .Resolve();
  ASSERT_TRUE(summoned.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(summoned.HasFlagEffect(code));

  board.SendToGrave(me, summoned).Resolve();
  board.SummonByEffect(summoned).Resolve();
  ASSERT_TRUE(summoned.HasFlagEffect(code));
  board.ChangePosition(me, summoned, POS_FACEDOWN_DEFENSE).Resolve();
  EXPECT_FALSE(summoned.HasFlagEffect(code));
}

TEST(OwnProcedures, ATributeProcedureRunsTheMaterialCheckOnlyWhenItTookTributes) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, {.level = 7});
  aux::AddNormalSummonProcedure(card, {.min = 0, .max = 1, .description = StringId{300}});
  Effect check = SingleEffect(card, EFFECT_MATERIAL_CHECK)
                     .SetValue([](Effect e, Card c) {
                       e.SetLabel(e.GetLabel() + 1 + 10 * c.GetMaterialCount());
                     })
                     .Register();
  board.Summon(card).Resolve();  // the usual way, needing two Tributes, is not open
  ASSERT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(check.GetLabel(), 0);
  EXPECT_EQ(card.GetMaterialCount(), 0);
}

}  // namespace
