#include "board.h"

namespace {

constexpr Passcode kCaller = 26585784, kStacker = 27308231, kXyz = 27420823, kHound = 28642461;

const Plain kK9Xyz = {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_K9}, .level = 5};

TEST(K9, TheHoundIsNormalSummonedWithoutTributeAgainstAFullHand) {
  for (int cards : {2, 1}) {
    Board board;
    Card hound = board.Place(me, LOCATION_HAND, kHound);
    board.Fill(opponent, LOCATION_HAND, cards);
    EXPECT_EQ(board.CanSummon(hound), cards == 2) << cards;
  }
  Board board;
  Card hound = board.Place(me, LOCATION_HAND, kHound);
  board.Fill(opponent, LOCATION_HAND, 2);
  board.Summon(hound).Resolve();
  EXPECT_TRUE(hound.IsLocation(LOCATION_MZONE));
  Board full;
  Card crowded = full.Place(me, LOCATION_HAND, kHound);
  full.Fill(opponent, LOCATION_HAND, 2);
  Group monsters = full.Fill(me, LOCATION_MZONE, 5);
  // With no zone free only the usual Tribute Summon is open, so nothing asks which way.
  full.Summon(crowded).Choose({monsters[0]}).Resolve();
  EXPECT_TRUE(monsters[0].IsLocation(LOCATION_GRAVE));
}

// Revealed with another Level 5 monster, both come, and neither may then serve a LIGHT Xyz Monster;
// a second copy is refused that turn.
TEST(K9, TheHoundSummonsItselfWithARevealedLevelFive) {
  Board board;
  Card hound = board.Place(me, LOCATION_HAND, kHound);
  Card partner = board.Place(me, LOCATION_HAND, {.level = 5});
  board.Place(me, LOCATION_HAND, {.level = 4});
  Card second = board.Place(me, LOCATION_HAND, kHound);
  board.Activate(hound, 1).Offering({partner, second}).Choose({partner}).Resolve();
  EXPECT_TRUE(board.WasShown(hound, opponent) && board.WasShown(partner, opponent));
  EXPECT_TRUE(hound.IsLocation(LOCATION_MZONE) && partner.IsLocation(LOCATION_MZONE));
  Card light =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_LIGHT, .level = 5});
  Card dark =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_DARK, .level = 5});
  for (Card monster : {hound, partner}) {
    EXPECT_FALSE(monster.IsCanBeXyzMaterial(light, me));
    EXPECT_TRUE(monster.IsCanBeXyzMaterial(dark, me));
  }
  board.Place(me, LOCATION_HAND, {.level = 5});
  EXPECT_FALSE(board.CanActivate(second, 1));
}

TEST(K9, TheHoundNeedsTwoZonesAndNoSpirit) {
  for (int filled : {0, 3, 4}) {
    for (bool spirit : {false, true}) {
      Board board;
      if (spirit) board.Affect(me, CARD_BLUEEYES_SPIRIT);
      board.Fill(me, LOCATION_MZONE, filled);
      Card hound = board.Place(me, LOCATION_HAND, kHound);
      board.Place(me, LOCATION_HAND, {.level = 5});
      EXPECT_EQ(board.CanActivate(hound, 1), filled < 4 && !spirit) << filled << spirit;
    }
  }
}

// If the revealed monster has left the hand, neither comes.
TEST(K9, TheHoundSummonsNothingWithoutItsPartner) {
  Board board;
  Card hound = board.Place(me, LOCATION_HAND, kHound);
  Card partner = board.Place(me, LOCATION_HAND, {.level = 5});
  board.Activate(hound, 1).Meanwhile([&] { Duel::SendtoGrave(partner, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(hound.IsLocation(LOCATION_HAND));
}

TEST(K9, TheHoundSearchesAK9MonsterThatIsNoAqua) {
  Board board;
  Card hound = board.Place(me, LOCATION_MZONE, kHound);
  Card wanted = board.Place(me, LOCATION_DECK, {.setcodes = {SET_K9}, .race = RACE_MACHINE});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_K9}, .race = RACE_AQUA});
  board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE});
  board.Place(me, LOCATION_DECK, kCaller);
  board.Activate(hound, 2).Offering({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));
  EXPECT_FALSE(board.CanActivate(hound, 2));
}

// The search is followed by a Set only once the opponent has activated a monster effect this
// turn; a Spell or Trap of theirs does not count.
TEST(K9, TheXyzSetsAQuickPlaySpellAfterTheOpponentsMonsterEffect) {
  for (CardType used : {TYPE_MONSTER, TYPE_TRAP}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    Card searched = board.Place(me, LOCATION_DECK, kHound);
    Card spell = board.Place(me, LOCATION_GRAVE, kStacker);
    Card other = board.Place(me, LOCATION_DECK, kCaller);  // from the Deck too
    Card quick = board.PlaceQuick(opponent, used);
    board.Activate(quick).Resolve();
    if (used == TYPE_MONSTER) {
      board.Activate(xyz, 0)
          .Choose({searched})
          .Yes()
          .Offering({spell, other})
          .Choose({spell})
          .Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsFacedown());
      EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
    } else {
      board.Activate(xyz, 0).Choose({searched}).Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    }
    EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
    board.Attach(xyz);
    EXPECT_FALSE(board.CanActivate(xyz, 0));
  }
}

// It negates the opponent's monster effect activated in the hand, not one on the field, nor the
// player's own.
TEST(K9, TheXyzNegatesMonsterEffectsFromTheHandOrGraveyard) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  Card hand_trap = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
  Quick(hand_trap, LOCATION_HAND)
      .SetCost(Cost::SelfDiscard)
      .SetOperation([](const Call& call) { Duel::Recover(call.tp, 1000, REASON_EFFECT); })
      .Register();
  board.Activate(hand_trap).Respond(xyz).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  // Once per turn: with a material left, a second one is not answered.
  board.Attach(xyz);
  Card again = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
  Quick(again, LOCATION_HAND).SetCost(Cost::SelfDiscard).SetOperation({}).Register();
  board.Activate(again).NeverOffering(xyz).Resolve();

  Board other({.turn_player = opponent});
  Card guard = other.Place(me, LOCATION_MZONE, kXyz);
  other.Attach(guard);
  other.Activate(other.PlaceQuick(opponent, TYPE_MONSTER)).NeverOffering(guard).Resolve();
  Card mine = other.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  Quick(mine, LOCATION_HAND).SetCost(Cost::SelfDiscard).SetOperation({}).Register();
  other.Activate(mine).NeverOffering(guard).Resolve();
}

// Summoned from the hand, the K9 monster may go under a K9 Xyz Monster of any Rank, which is
// destroyed in the End Phase of the next turn, not of this one.
// The Xyz Monster goes in the End Phase of the next turn, or of the turn after it when the next
// one is skipped whole.
TEST(K9, TheCallerStacksAK9AndDestroysTheXyzAfterANextTurn) {
  for (bool skipped : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kCaller);
    Card hound = board.Place(me, LOCATION_HAND, kHound);
    Plain rank_three = kK9Xyz;
    rank_three.level = 3;
    Card xyz = board.Place(me, LOCATION_EXTRA, rank_three);
    if (skipped) {
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    }
    board.Activate(spell).Yes().Resolve();
    EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE) && xyz.IsSummonType(SUMMON_TYPE_XYZ));
    EXPECT_TRUE(hound.IsLocation(LOCATION_OVERLAY));
    board.EndTurn().Resolve();
    EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE)) << skipped;
    board.EndTurn().Resolve();
    EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE)) << skipped;
  }
}

// Declined, the first summon stays; a monster the player must use as Xyz Material elsewhere keeps
// the question from being asked.
TEST(K9, TheCallerKeepsItsSummonWithoutTheXyz) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kCaller);
  Card hound = board.Place(me, LOCATION_GRAVE, kHound);
  Card xyz = board.Place(me, LOCATION_EXTRA, kK9Xyz);
  board.Activate(spell).No().Resolve();
  EXPECT_TRUE(hound.IsLocation(LOCATION_MZONE) && xyz.IsLocation(LOCATION_EXTRA));
  // Only one activation of its name per turn, though another K9 card could come.
  board.Place(me, LOCATION_GRAVE, kHound);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kCaller)));

  Board forced;
  Card other = forced.Place(me, LOCATION_SZONE, kCaller);
  Card summoned = forced.Place(me, LOCATION_HAND, kHound);
  forced.Place(me, LOCATION_EXTRA, kK9Xyz);
  Card must = forced.Place(me, LOCATION_MZONE, Plain{});
  PlayerEffect(must, LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
      .SetValue(REASON_XYZ)
      .Register();
  forced.Activate(other).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
}

// In the End Phase it banishes itself from the Graveyard to Set a K9 Quick-Play Spell there.
TEST(K9, TheCallerSetsAQuickPlaySpellFromTheGraveyardInTheEndPhase) {
  Board board;
  Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
  Card stacker = board.Place(me, LOCATION_GRAVE, kStacker);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_QUICKPLAY});
  EXPECT_FALSE(board.CanActivate(caller, 1));
  board.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_END); }, caller, 1)
      .Offering({stacker})
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(stacker.IsLocation(LOCATION_SZONE) && stacker.IsFacedown());

  // Once per turn: a second copy in the Graveyard, with a spell left to Set, is not offered.
  Board twice;
  Card first = twice.Place(me, LOCATION_GRAVE, kCaller);
  Card second = twice.Place(me, LOCATION_GRAVE, kCaller);
  twice.Place(me, LOCATION_GRAVE, kStacker);
  twice.Place(me, LOCATION_GRAVE, kStacker);
  twice.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_END); }, first, 1)
      .Choose({Duel::GetFieldCard(me, LOCATION_GRAVE, 2)})
      .NoLongerOffering(second)
      .Resolve();
}

// A Rank 5 Xyz Monster of any kind may go under a K9 Xyz Monster of another name.
TEST(K9, TheStackerPutsARankFiveUnderAK9OfAnotherName) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kStacker);
  Card rank_five = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 5});
  Card same = board.Place(me, LOCATION_EXTRA, kXyz);
  Card other = board.Place(me, LOCATION_EXTRA, kK9Xyz);
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 5});
  board.Activate(spell).Choose({rank_five}).Offering({same, other}).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE) && other.IsSummonType(SUMMON_TYPE_XYZ));
  EXPECT_TRUE(rank_five.IsLocation(LOCATION_OVERLAY));
  // Only one activation of its name per turn, though another Rank 5 could go under a K9.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 5});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kStacker)));
  EXPECT_EQ(other.GetOverlayCount(), 1);

  // A K9 Xyz Monster cannot become one of its own name; a Rank 4 of no archetype is no target.
  Board second;
  Card again = second.Place(me, LOCATION_SZONE, kStacker);
  second.Place(me, LOCATION_MZONE, kXyz);
  second.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
  second.Place(me, LOCATION_EXTRA, kXyz);
  EXPECT_FALSE(second.CanActivate(again));
}

// It does nothing once its target changed control, or once another monster must be the player's
// Xyz Material.
TEST(K9, TheStackerDoesNothingOnceItsTargetChangedControlOrAnotherMaterialIsDue) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kStacker);
  Card target = board.Place(me, LOCATION_MZONE, kXyz);
  Card other = board.Place(me, LOCATION_EXTRA, kK9Xyz);
  board.Activate(spell).Meanwhile([&] { Duel::GetControl(target, opponent); }).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_EXTRA));

  Board forced;
  Card stacker = forced.Place(me, LOCATION_SZONE, kStacker);
  Card kept = forced.Place(me, LOCATION_MZONE, kXyz);
  Card waiting = forced.Place(me, LOCATION_EXTRA, kK9Xyz);
  Card must = forced.Place(me, LOCATION_MZONE, Plain{});
  forced.Activate(stacker)
      .Meanwhile([&] {
        PlayerEffect(must, LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
            .SetValue(REASON_XYZ)
            .Register();
      })
      .Resolve();
  EXPECT_TRUE(waiting.IsLocation(LOCATION_EXTRA) && kept.IsLocation(LOCATION_MZONE));
}

// At the end of the Battle Phase it Sets itself from the Graveyard, once a K9 monster of the
// player's battled; a battle of the opponent's K9 monster marks only the opponent.
TEST(K9, TheStackerSetsItselfAfterABattleOfAK9) {
  Board board;
  Card stacker = board.Place(me, LOCATION_GRAVE, kStacker);
  Card hound = board.Place(me, LOCATION_MZONE, kHound);
  board.Attack(hound, board.Place(opponent, LOCATION_MZONE, {.attack = 100})).Resolve();
  board.ToMainPhase2().Trigger(stacker).Resolve();
  EXPECT_TRUE(stacker.IsLocation(LOCATION_SZONE) && stacker.IsFacedown());

  Board theirs({.turn_player = opponent});
  Card mine = theirs.Place(me, LOCATION_GRAVE, kStacker);
  Card their_hound = theirs.Place(opponent, LOCATION_MZONE, kHound);
  theirs.Attack(their_hound, theirs.Place(me, LOCATION_MZONE, {.attack = 100}))
      .NeverOffering(mine)
      .Resolve();
  theirs.ToMainPhase2().NeverOffering(mine).Resolve();

  // Once per turn by name: of two copies, only one Sets itself.
  Board twice;
  Card first = twice.Place(me, LOCATION_GRAVE, kStacker);
  Card second = twice.Place(me, LOCATION_GRAVE, kStacker);
  Card attacker = twice.Place(me, LOCATION_MZONE, kHound);
  twice.Attack(attacker, twice.Place(opponent, LOCATION_MZONE, {.attack = 100})).Resolve();
  twice.ToMainPhase2().Trigger(first).NoLongerOffering(second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_SZONE) && second.IsLocation(LOCATION_GRAVE));
}

// What the Caller, the Stacker and the Xyz summon or search is chosen at resolution and declared
// for no player: here the cards are the opponent's.
TEST(K9, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto none = [](Category category, Location places, bool possible = false) {
    return [=] {
      (possible ? ExpectPossiblyDeclaredFrom : ExpectDeclaredFrom)(1, category, 1, PLAYER_0,
                                                                   places);
    };
  };
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_SZONE, kCaller);
    board.Place(opponent, LOCATION_HAND, kHound);
    Plain rank_three = kK9Xyz;
    rank_three.level = 3;
    board.Place(opponent, LOCATION_EXTRA, rank_three);
    board.Activate(spell)
        .Inspect([&] {
          none(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_GRAVE)();
          none(CATEGORY_SPECIAL_SUMMON, LOCATION_EXTRA, true)();
        })
        .Yes()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_SZONE, kStacker);
    Card rank_five = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 5});
    Card other = board.Place(opponent, LOCATION_EXTRA, kK9Xyz);
    board.Activate(spell)
        .Choose({rank_five})
        .Inspect(none(CATEGORY_SPECIAL_SUMMON, LOCATION_EXTRA))
        .Choose({other})
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    Card searched = board.Place(opponent, LOCATION_DECK, kHound);
    board.Activate(board.PlaceQuick(me, TYPE_MONSTER)).Resolve();
    board.Activate(xyz, 0)
        .Inspect(none(CATEGORY_TOHAND, LOCATION_DECK))
        .Choose({searched})
        .Resolve();
  }
}

// Its search is declared as 1 card from the Deck, for no player.
TEST(K9, TheHoundsSearchIsDeclared) {
  Board board;
  Card hound = board.Place(me, LOCATION_MZONE, kHound);
  Card wanted = board.Place(me, LOCATION_DECK, {.setcodes = {SET_K9}, .race = RACE_MACHINE});
  board.Activate(hound, 2)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

}  // namespace
