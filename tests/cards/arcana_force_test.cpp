/*
 * Exercises cards whose effects hang on a coin: a monster that keeps its result, a Spell that
 * searches, and a Fusion Monster that summons or searches. Rig fixes the next toss, while under
 * Light Barrier no toss is rigged and Option answers with the wanted side instead. The monster's
 * result is stored on the card and read again in later phases, so the order of summon, toss and
 * turn end matters. The Fusion tests also cover which names and positions make valid materials.
 */
#include "board.h"

namespace {

constexpr Passcode kRoulette = 11819473, kFusion = 12686296, kFate = 23846921;

const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_ARCANA_FORCE}};
// These strings are the menu entries that Option picks when a player may choose the side of the
// coin.
const StringId kHeads = aux::GetCoinEffectHintString(COIN_HEADS);
const StringId kTails = aux::GetCoinEffectHintString(COIN_TAILS);

// ---- The monster that keeps its coin

TEST(ArcanaForce, HeadsLetsTheControllerSkipTheOpponentsNextTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kFate);
  Card other = board.Place(me, LOCATION_MZONE);
  board.Rig({COIN_HEADS});
  board.Summon(card).Resolve();
  // The End Phase effect exists for heads only, so the rest of the test depends on this stored
  // result.
  ASSERT_EQ(Arcana::GetCoinResult(card), COIN_HEADS);
  board.EndTurn().Trigger(card).Choose({card, other}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
  // One turn was ended, yet it is my turn again: the opponent's was skipped.
  EXPECT_EQ(Duel::GetTurnPlayer(), me);
  EXPECT_EQ(Duel::GetTurnCount(), 5);
}

TEST(ArcanaForce, TailsHandsTheOpponentTheTopOfTheirGraveyardInEachOfTheirDrawPhases) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kFate);
  board.Place(opponent, LOCATION_GRAVE);
  // The card placed last lies on top, so this one is taken and the one below it accounts for the
  // count of 1.
  Card top = board.Place(opponent, LOCATION_GRAVE);
  board.Rig({COIN_TAILS});
  board.Summon(card).Resolve();
  board.EndTurn().Resolve();  // no heads effect in my End Phase
  EXPECT_TRUE(top.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(top, me));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 1);
}

TEST(ArcanaForce, TheKeptResultDecidesAndTheBarrierLetsItBeChosen) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kFate);
  Card top = board.Place(opponent, LOCATION_GRAVE);
  board.Affect(me, CARD_LIGHT_BARRIER);
  board.Summon(card).Option(kHeads).Resolve();
  ASSERT_EQ(Arcana::GetCoinResult(card), COIN_HEADS);
  // Heads was chosen, then the stored result is overwritten. The tails effect follows in the
  // opponent's turn, so the effects read the stored value when they apply and do not remember the
  // choice.
  Arcana::SetCoinResult(card, COIN_TAILS);
  board.EndTurn().Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_HAND));
}

TEST(ArcanaForce, AMonsterTurnedFacedownTossesNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kFate);
  // The monster is turned down after its toss effect is activated but before it resolves. No coin
  // is rigged because none should be tossed, and the result stays empty even once it is face-up
  // again.
  board.Summon(card).Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); }).Resolve();
  Duel::ChangePosition(card, POS_FACEUP_ATTACK);
  EXPECT_EQ(Arcana::GetCoinResult(card), std::nullopt);
  board.EndTurn().Resolve();  // and nothing waits for its phases
}

TEST(ArcanaForce, AFlipSummonTossesAgain) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kFate, {.position = POS_FACEDOWN_DEFENSE});
  board.Rig({COIN_TAILS});
  board.Reposition(card).Resolve();
  EXPECT_EQ(Arcana::GetCoinResult(card), COIN_TAILS);
}

// ---- The roulette Spell

TEST(ArcanaForce, HeadsSearchesACoinTosserOfAnotherName) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kRoulette);
  Card copy = board.Place(me, LOCATION_HAND, kRoulette);
  // A second roulette has the same name and the plain member tosses no coin, which leaves one card
  // to find and no choice to script.
  board.Place(me, LOCATION_DECK, kRoulette);
  board.Place(me, LOCATION_DECK, kMember);
  Card tosser = board.Place(me, LOCATION_DECK, kFate);
  board.Rig({COIN_HEADS});
  board.Activate(card).Resolve();
  EXPECT_TRUE(tosser.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(tosser, opponent));
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(ArcanaForce, TailsLetsTheOpponentSearchUnseen) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kRoulette);
  Card theirs = board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
  board.Rig({COIN_TAILS});
  // By(opponent) passes the choice over: on tails the opponent searches, and a plain Trap shows
  // that any kind of card will do.
  board.Activate(card).By(opponent).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND) && theirs.IsControler(opponent));
  EXPECT_FALSE(board.WasShown(theirs, me));
}

TEST(ArcanaForce, OnlyTheBarrierInYourOwnFieldZoneLetsTheRouletteChoose) {
  for (Player whose : {me, opponent}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kRoulette);
    Card tosser = board.Place(me, LOCATION_DECK, kFate);
    board.Place(whose, LOCATION_FZONE, CARD_LIGHT_BARRIER);
    // A Light Barrier on the opponent's side does not help me, so a real toss is rigged. With one
    // in my own Field Zone, the side is picked from the menu instead.
    if (whose == opponent) {
      board.Rig({COIN_HEADS});
      board.Activate(card).Resolve();
    } else {
      board.Activate(card).Option(kHeads).Resolve();
    }
    EXPECT_TRUE(tosser.IsLocation(LOCATION_HAND));
  }
}

TEST(ArcanaForce, TheRouletteNormalSummonsAMemberFromTheGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kRoulette);
  Card copy = board.Place(me, LOCATION_GRAVE, kRoulette);
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(card));
  Card member = board.Place(me, LOCATION_HAND, kFate);
  // A second member stays in the hand, so the copy is not refused for want of a monster to summon.
  board.Place(me, LOCATION_HAND, kFate);
  // This toss belongs to the summoned monster, whose own effect goes off on its Normal Summon.
  board.Rig({COIN_TAILS});
  board.Activate(card).Choose(member).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(member.IsNormalSummoned());
  EXPECT_FALSE(board.CanActivate(copy));
}

// ---- The Fusion Monster

TEST(ArcanaForce, TheFusionTakesThreeNamesFromEitherFieldAndSummonsALevelTen) {
  Board board;
  Card card = board.Place(me, LOCATION_EXTRA, kFusion);
  Card first = board.Place(me, LOCATION_MZONE, kMember);
  Card second = board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  // Three members are on the field now, but the opponent's is facedown and does not count, while
  // my own facedown one does. The face-up monster placed next completes the set.
  board.Place(opponent, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSpecialSummon(card));
  Card third = board.Place(opponent, LOCATION_MZONE, kMember);
  Card ten = board.Place(me, LOCATION_DECK,
                         {.type = TYPE_EFFECT, .setcodes = {SET_ARCANA_FORCE}, .level = 10});
  board.Rig({COIN_HEADS});
  board.SpecialSummon(card).Choose({first, second, third}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE) && third.IsReason(REASON_MATERIAL));
  EXPECT_TRUE(ten.IsLocation(LOCATION_MZONE));
}

TEST(ArcanaForce, TheFusionNeedsDifferentNamesUnlessAMaterialMayRepeatOne) {
  for (bool may_repeat : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_EXTRA, kFusion);
    board.Place(me, LOCATION_MZONE, kFate);
    Card twin = board.Place(me, LOCATION_MZONE, kFate);
    board.Place(me, LOCATION_MZONE, kMember);
    // Two of the three monsters share a name, which is acceptable only once one of them carries
    // this effect.
    if (may_repeat) board.Affect(twin, kMayRepeatName);
    EXPECT_EQ(board.CanSpecialSummon(card), may_repeat);
  }
}

// The names are compared as they read for any summon, not as they read for a Fusion Summon only.
TEST(ArcanaForce, TheFusionComparesNamesAsForAnySummon) {
  for (bool for_any : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_EXTRA, kFusion);
    Card fate = board.Place(me, LOCATION_MZONE, kFate);
    board.Place(me, LOCATION_MZONE, kMember);
    Card alias = board.Place(me, LOCATION_MZONE, kMember);
    // The added name applies only when the operation returns true. With for_any set, a query for
    // SUMMON_TYPE_NONE gives (true) == true, so the alias shares a name with the other monster and
    // the summon fails. With it clear, the same query gives (true) == false, the alias keeps its
    // own name, and three names are found.
    SingleEffect(alias, EFFECT_ADD_CODE)
        .SetValue(fate.GetCode())
        .SetOperation([for_any](Card, SummonType type, Player) {
          return (type == SUMMON_TYPE_NONE) == for_any;
        })
        .RegisterOn(alias);
    EXPECT_EQ(board.CanSpecialSummon(card), !for_any) << for_any;
  }
}

TEST(ArcanaForce, UnderTheBarrierTheFusionChoosesTailsAndLocksTheirFieldMonsters) {
  Board board;
  Card card = board.Place(me, LOCATION_EXTRA, kFusion);
  // One description placed three times still satisfies the Fusion, because each placed card counts
  // under a name of its own.
  Group materials = board.Fill(me, LOCATION_MZONE, 3, kMember);
  Card tosser = board.Place(me, LOCATION_DECK, kRoulette);
  board.Place(me, LOCATION_DECK, kFate);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.Affect(me, CARD_LIGHT_BARRIER);
  board.SpecialSummon(card).Choose(materials).Option(kTails).Choose(tosser).Resolve();
  EXPECT_TRUE(tosser.IsLocation(LOCATION_HAND));
  // The effect given to me lets me choose the coin but puts no Light Barrier card on the field, so
  // the opponent's monster can still act. The lock begins when such a card stands in a Field Zone,
  // here even the opponent's.
  EXPECT_TRUE(board.CanActivate(quick));
  board.Place(opponent, LOCATION_FZONE, CARD_LIGHT_BARRIER);
  EXPECT_FALSE(board.CanActivate(quick));
}

// What the Fusion's coin may summon or add is declared for no player: here it is the opponent's.
TEST(ArcanaForce, WhatTheFusionsCoinMayTakeIsDeclaredForNoPlayer) {
  // With the opponent as the user, a declaration made for the user would not match the expected
  // PLAYER_0.
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_EXTRA, kFusion);
  Group materials;
  for (int i = 0; i < 3; ++i) materials.AddCard(board.Place(opponent, LOCATION_MZONE, kMember));
  board.Rig({COIN_HEADS});
  board.SpecialSummon(card)
      .Choose(materials)
      .Inspect([] {
        // Both outcomes are declared as possibilities before the coin decides, the summon from
        // hand or Deck and the addition from the Deck only.
        for (auto [category, places] :
             {std::pair(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_DECK),
              {CATEGORY_TOHAND, LOCATION_DECK}}) {
          ExpectPossiblyDeclaredFrom(1, category, 1, PLAYER_0, places);
        }
      })
      .Resolve();
}

}  // namespace
