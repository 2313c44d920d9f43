#include "board.h"

namespace {

constexpr Passcode kLowerer = 2089016, kXyz = 2609443, kCaller = 15941690, kArmored = 20145685,
                   kZeroer = 20154092, kSaver = 24506253, kSearcher = 24861088,
                   kDoubleTribute = 25163248, kSpell = 26345570, kFishCaller = 27480536;

const Plain kChronomaly = {.setcodes = {SET_CHRONOMALY}};

Card PlaceXyz(Board& board, Player player, Passcode code, int materials) {
  Card xyz = board.Place(player, LOCATION_MZONE, code);
  for (int i = 0; i < materials; ++i) board.Attach(xyz);
  return xyz;
}

// Its procedure needs an empty field of its own and a monster of the opponent's; summoned so, it
// calls another Chronomaly monster, never a copy of itself.
TEST(Chronomaly, TheCallerComesToAnEmptyFieldAndCallsAnother) {
  for (auto [mine, theirs, offered] : {std::tuple{0, 1, true}, {1, 1, false}, {0, 0, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    board.Fill(me, LOCATION_MZONE, mine);
    board.Fill(opponent, LOCATION_MZONE, theirs);
    EXPECT_EQ(board.CanSpecialSummon(caller), offered) << mine << theirs;
  }
  for (Location place : {LOCATION_GRAVE, LOCATION_HAND}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    board.Place(opponent, LOCATION_MZONE);
    Card other = board.Place(me, place, kChronomaly);
    board.Place(me, LOCATION_GRAVE, kCaller);
    board.Place(me, LOCATION_DECK, kChronomaly);
    board.Place(me, LOCATION_HAND, {});
    board.SpecialSummon(caller).Trigger(caller).Offering({other}).Choose({other}).Resolve();
    EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_MZONE));
  }

  Board plain;
  Card summoned = plain.Place(me, LOCATION_HAND, kCaller);
  plain.Place(me, LOCATION_HAND, kChronomaly);
  plain.SummonByEffect(summoned).NeverOffering(summoned).Resolve();
}

// Tributing another Chronomaly monster, it sets a face-up opposing monster's ATK to 0 for the turn.
TEST(Chronomaly, TheZeroerTributesAChronomalyToZeroAnOpposingMonster) {
  Board board;
  Card zeroer = board.Place(me, LOCATION_MZONE, kZeroer);
  Card tribute = board.Place(me, LOCATION_MZONE, kChronomaly);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(zeroer).Choose({tribute}).Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(foe.GetAttack(), 0);
  board.Place(me, LOCATION_MZONE, kChronomaly);
  EXPECT_FALSE(board.CanActivate(zeroer)) << "once per turn";
  board.EndTurn().Resolve();
  EXPECT_EQ(foe.GetAttack(), 2500);

  // A target turned face-down is left as it is.
  Board hidden;
  Card third = hidden.Place(me, LOCATION_MZONE, kZeroer);
  hidden.Place(me, LOCATION_MZONE, kChronomaly);
  Card flipped = hidden.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  hidden.Activate(third)
      .Meanwhile([&] { Duel::ChangePosition(flipped, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  hidden.ChangePosition(me, flipped, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(flipped.GetAttack(), 2500);

  Board plain;
  Card other = plain.Place(me, LOCATION_MZONE, kZeroer);
  plain.Place(me, LOCATION_MZONE, {});
  plain.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(plain.CanActivate(other)) << "no other Chronomaly to Tribute";
  plain.Place(me, LOCATION_MZONE, kChronomaly);
  EXPECT_TRUE(plain.CanActivate(other));
}

// The loss is 200 for each Level of the sent card, or each Rank of an Xyz Monster.
TEST(Chronomaly, TheLowererTakes200ForEachLevelOrRankOfTheSentCard) {
  for (auto [sent, place, loss] :
       {std::tuple{Plain{.setcodes = {SET_CHRONOMALY}, .level = 4}, LOCATION_DECK, 800},
        {Plain{.type = TYPE_XYZ, .setcodes = {SET_CHRONOMALY}, .level = 3}, LOCATION_EXTRA, 600}}) {
    Board board;
    Card lowerer = board.Place(me, LOCATION_HAND, kLowerer);
    Card card = board.Place(me, place, sent);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Summon(lowerer).Trigger(lowerer).Choose({card}).Choose({foe}).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(foe.GetAttack(), 2000 - loss);
    board.EndTurn().Resolve();
    EXPECT_EQ(foe.GetAttack(), 2000);
  }
  // A Chronomaly card with neither Level nor Rank cannot be sent.
  Board board;
  Card lowerer = board.Place(me, LOCATION_HAND, kLowerer);
  board.Place(me, LOCATION_DECK, kSpell);
  board.Place(me, LOCATION_DECK, {.level = 4});
  board.Place(opponent, LOCATION_MZONE);
  board.Summon(lowerer).NeverOffering(lowerer).Resolve();
}

TEST(Chronomaly, TheLowererIsOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kLowerer);
  Card second = board.Place(me, LOCATION_HAND, kLowerer);
  board.Fill(me, LOCATION_DECK, 2, {.setcodes = {SET_CHRONOMALY}, .level = 1});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Summon(first).Trigger(first).ChooseAny().Choose({foe}).Resolve();
  EXPECT_EQ(foe.GetAttack(), 1800);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// Summoned in the middle of an effect that goes on, it still answers once that effect is done.
TEST(Chronomaly, TheLowererWaitsForTheEndOfTheSummoningEffect) {
  Board board;
  Card lowerer = board.Place(me, LOCATION_HAND, kLowerer);
  board.Fill(me, LOCATION_DECK, 2, {.setcodes = {SET_CHRONOMALY}, .level = 2});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board
      .Do(me,
          [&](const Call&) {
            Duel::SpecialSummon(lowerer, me);
            Duel::BreakEffect();
            Duel::Draw(me, 1, REASON_EFFECT);
          })
      .Trigger(lowerer)
      .Choose({foe})
      .Resolve();
  EXPECT_EQ(foe.GetAttack(), 1600);
}

// From the field into a Number Xyz Monster it gives a second attack, and the Effect type to a
// monster that had none; into another Xyz Monster, or from the hand, nothing.
TEST(Chronomaly, TheLowererGivesANumberASecondAttack) {
  struct Case {
    CardType type;
    Archetype archetype;
    bool attacks_twice;
  };
  for (const Case& c : {Case{TYPE_XYZ, SET_NUMBER, true},
                        {TYPE_XYZ | TYPE_EFFECT, SET_NUMBER, true},
                        {TYPE_XYZ, SET_CHRONOMALY, false}}) {
    Board board;
    Card lowerer = board.Place(me, LOCATION_MZONE, kLowerer);
    Card other = board.Place(me, LOCATION_MZONE, {});
    Card xyz = board.Place(me, LOCATION_EXTRA, {.type = c.type, .setcodes = {c.archetype}});
    xyz.EnableReviveLimit();
    Xyz::AddProcedure(xyz, {.level = 4, .count = 2});
    board.SpecialSummon(xyz).Choose({lowerer, other}).Resolve();
    EXPECT_EQ(static_cast<bool>(xyz.IsHasEffect(EFFECT_EXTRA_ATTACK_MONSTER)), c.attacks_twice);
    EXPECT_EQ(xyz.IsType(TYPE_EFFECT), c.attacks_twice || (c.type & TYPE_EFFECT) != 0);
  }
  // Once per turn: a second copy in a second Number gives it nothing.
  Board board;
  Group pairs[2];
  Card numbers[2];
  for (int i = 0; i < 2; ++i) {
    pairs[i] = board.Place(me, LOCATION_MZONE, kLowerer) + board.Place(me, LOCATION_MZONE, {});
    numbers[i] = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .setcodes = {SET_NUMBER}});
    numbers[i].EnableReviveLimit();
    Xyz::AddProcedure(numbers[i], {.level = 4, .count = 2});
  }
  board.SpecialSummon(numbers[0]).Choose(pairs[0]).Resolve();
  board.SpecialSummon(numbers[1]).Choose(pairs[1]).Resolve();
  EXPECT_TRUE(numbers[0].IsHasEffect(EFFECT_EXTRA_ATTACK_MONSTER));
  EXPECT_FALSE(numbers[1].IsHasEffect(EFFECT_EXTRA_ATTACK_MONSTER));
}

// Discarded from the hand it saves every Chronomaly monster that the opponent destroys by battle or
// effect; it may be declined, and it does not answer the player's own destruction.
TEST(Chronomaly, TheSaverIsDiscardedToSaveChronomalyMonsters) {
  {
    Board board;
    Card saver = board.Place(me, LOCATION_HAND, kSaver);
    Group saved = board.Fill(me, LOCATION_MZONE, 2, kChronomaly);
    Card plain = board.Place(me, LOCATION_MZONE, {});
    board.Destroy(opponent, saved + plain).By(me).Yes().Resolve();
    EXPECT_TRUE(saver.IsLocation(LOCATION_GRAVE) && saver.IsReason(REASON_DISCARD));
    EXPECT_TRUE(saved[0].IsOnField() && saved[1].IsOnField());
    EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board;
    Card saver = board.Place(me, LOCATION_HAND, kSaver);
    Card monster = board.Place(me, LOCATION_MZONE, kChronomaly);
    board.Destroy(opponent, monster).By(me).No().Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && saver.IsLocation(LOCATION_HAND));
  }
  {
    Board board({.turn_player = opponent});
    Card saver = board.Place(me, LOCATION_HAND, kSaver);
    Card monster = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_CHRONOMALY}, .attack = 100});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, monster).By(me).Yes().Resolve();
    EXPECT_TRUE(monster.IsOnField() && saver.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card saver = board.Place(me, LOCATION_HAND, kSaver);
  Card monster = board.Place(me, LOCATION_MZONE, kChronomaly);
  board.Destroy(me, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && saver.IsLocation(LOCATION_HAND));
}

// For 1000 Life Points it comes back from the Graveyard under a Chronomaly lock and goes to the
// hand in the End Phase; having left the field first, it stays where it went.
TEST(Chronomaly, TheSaverReturnsFromTheGraveyardForTheTurn) {
  Board board;
  Card saver = board.Place(me, LOCATION_GRAVE, kSaver);
  board.Activate(saver).Resolve();
  EXPECT_TRUE(saver.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, {})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kChronomaly)));
  board.EndTurn().Resolve();
  EXPECT_TRUE(saver.IsLocation(LOCATION_HAND));

  Board taken;
  Card banished = taken.Place(me, LOCATION_GRAVE, kSaver);
  taken.Activate(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));

  Board left;
  Card other = left.Place(me, LOCATION_GRAVE, kSaver);
  left.Activate(other).Resolve();
  left.Destroy(opponent, other).Resolve();
  left.EndTurn().Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));

  Board after;
  Card third = after.Place(me, LOCATION_GRAVE, kSaver);
  after.SummonByEffect(after.Place(me, LOCATION_HAND, {})).Resolve();
  EXPECT_FALSE(after.CanActivate(third));
}

TEST(Chronomaly, TheSearcherAddsAnotherChronomalyOnANormalSummon) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, kChronomaly);
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_DECK, {});
  board.Summon(searcher).Trigger(searcher).Offering({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));
  // The same name's Graveyard effect is used up with it.
  Card second = board.Place(me, LOCATION_GRAVE, kSearcher);
  EXPECT_FALSE(board.CanActivate(second));
}

// From the Graveyard beside only face-up Chronomaly monsters; afterwards only Chronomaly cards can
// be activated, and not after another card was.
TEST(Chronomaly, TheSearcherReturnsBesideOnlyChronomalyMonsters) {
  for (auto [plain, position, offered] : {std::tuple{kChronomaly, POS_FACEUP_ATTACK, true},
                                          {kChronomaly, POS_FACEDOWN_DEFENSE, false},
                                          {Plain{}, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Card searcher = board.Place(me, LOCATION_GRAVE, kSearcher);
    board.Place(me, LOCATION_MZONE, kChronomaly);
    board.Place(me, LOCATION_MZONE, plain, {.position = position});
    EXPECT_EQ(board.CanActivate(searcher), offered);
  }
  {
    Board board;
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kSearcher)));
  }
  Board board;
  Card searcher = board.Place(me, LOCATION_GRAVE, kSearcher);
  board.Place(me, LOCATION_MZONE, kChronomaly);
  Card trap = board.PlaceQuick(me);
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  board.Activate(searcher).Resolve();
  EXPECT_TRUE(searcher.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kSearcher))) << "once per turn";
  EXPECT_FALSE(board.CanActivate(trap));
  EXPECT_TRUE(board.CanActivate(spell));

  Board after;
  Card other = after.Place(me, LOCATION_GRAVE, kSearcher);
  after.Place(me, LOCATION_MZONE, kChronomaly);
  after.Activate(after.PlaceQuick(me)).Resolve();
  EXPECT_FALSE(after.CanActivate(other));
}

TEST(Chronomaly, TheDoubleTributeServesOnlyMachines) {
  for (auto [race, two] : {std::pair{RACE_MACHINE, true}, {RACE_ROCK, false}}) {
    Board board;
    Card tribute = board.Place(me, LOCATION_MZONE, kDoubleTribute);
    Card big = board.Place(me, LOCATION_HAND, {.race = race, .level = 7});
    EXPECT_EQ(board.CanSummon(big), two);
    if (two) {
      board.Summon(big).Choose(tribute).Resolve();
      EXPECT_TRUE(big.IsTributeSummoned());
    }
  }
}

TEST(Chronomaly, TheSpellRaisesOnlyChronomalyMonsters) {
  Board board;
  board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card mine = board.Place(me, LOCATION_MZONE, kChronomaly);
  Card plain = board.Place(me, LOCATION_MZONE, {});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kChronomaly);
  EXPECT_EQ(mine.GetAttack(), 1800);
  EXPECT_EQ(plain.GetAttack(), 1000);
  EXPECT_EQ(theirs.GetAttack(), 1000);
}

// The face-up monster gains half the Graveyard monster's ATK, rounded down, and the Graveyard
// monster becomes material; one of 0 ATK is never a target.
TEST(Chronomaly, TheXyzLendsHalfAGraveyardMonstersAttackThenTakesIt) {
  Board board;
  Card xyz = PlaceXyz(board, me, kXyz, 0);
  Card raised = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card given = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_CHRONOMALY}, .attack = 1501});
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_CHRONOMALY}, .attack = 0});
  board.Place(me, LOCATION_GRAVE, {.attack = 2000});
  board.Activate(xyz, 0).Choose({raised}).Offering({given}).Resolve();
  EXPECT_EQ(raised.GetAttack(), 1750);
  EXPECT_EQ(given.GetOverlayTarget(), xyz);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_XYZ, .attack = 1000});
  EXPECT_FALSE(board.CanActivate(xyz, 0)) << "once per turn";
  board.EndTurn().Resolve();
  EXPECT_EQ(raised.GetAttack(), 1000);

  Board gone;
  Card other = PlaceXyz(gone, me, kXyz, 0);
  Card target = gone.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card lent = gone.Place(me, LOCATION_GRAVE, {.type = TYPE_XYZ, .attack = 1000});
  gone.Activate(other, 0)
      .Choose({target})
      .Meanwhile([&] { Duel::Remove(lent, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(target.GetAttack(), 1000);
}

TEST(Chronomaly, TheXyzNegatesTheOpponentsMonsterEffects) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, me, kXyz, 2);
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(monster).Respond(xyz, 1).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  board.Attach(xyz);
  board.Attach(xyz);
  Card again = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(again).NeverOffering(xyz).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "once per turn";
  board.EndTurn().Resolve();
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Activate(trap).NeverOffering(xyz).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8200);
}

// On a Rank 3 or 4 Xyz Monster once per turn; it cannot be Xyz Material while it holds material.
TEST(Chronomaly, TheArmoredXyzGoesOnARankThreeOrFourOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kArmored);
  Card second = board.Place(me, LOCATION_EXTRA, kArmored);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 5});
  Card base = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 3});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
  board.SpecialSummon(first, 0).Choose({base}).Resolve();
  EXPECT_EQ(base.GetOverlayTarget(), first);
  EXPECT_FALSE(board.CanSpecialSummon(second, 0));
  EXPECT_FALSE(first.IsCanBeXyzMaterial());
  board.Do(me, [&](const Call&) { first.RemoveOverlayCard(me, 1, 1, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(first.IsCanBeXyzMaterial());
}

// It detaches up to as many materials as there are Armored Xyz names in the Deck, at most 2, and
// adds as many cards of different names.
TEST(Chronomaly, TheArmoredXyzSearchesOneCardForEachMaterial) {
  const Plain first = {.setcodes = {SET_ARMORED_XYZ}, .level = 1};
  const Plain second = {.setcodes = {SET_ARMORED_XYZ}, .level = 2};
  {
    Board board;
    Card xyz = PlaceXyz(board, me, kArmored, 2);
    Card a = board.Place(me, LOCATION_DECK, first);
    Card b = board.Place(me, LOCATION_DECK, second);
    board.Place(me, LOCATION_DECK, kFishCaller);
    board.Activate(xyz, 1).ChooseAny(2).Choose({a, b}).Resolve();
    EXPECT_TRUE(a.IsLocation(LOCATION_HAND) && b.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(a, opponent));
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
    board.Attach(xyz);
    board.Place(me, LOCATION_DECK, first);
    EXPECT_FALSE(board.CanActivate(xyz, 1)) << "once per turn";
  }
  {
    // One name only: one material, one card.
    Board board;
    Card xyz = PlaceXyz(board, me, kArmored, 2);
    Card a = board.Place(me, LOCATION_DECK, kFishCaller);
    Card b = board.Place(me, LOCATION_DECK, kFishCaller);
    board.Activate(xyz, 1).ChooseAny(1).Choose({a}).Resolve();
    EXPECT_EQ(xyz.GetOverlayCount(), 1);
    EXPECT_NE(a.IsLocation(LOCATION_HAND), b.IsLocation(LOCATION_HAND));
  }
  Board board;
  Card xyz = PlaceXyz(board, me, kArmored, 2);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_CHRONOMALY}});
  EXPECT_FALSE(board.CanActivate(xyz, 1));
}

// Equipped to a monster, it doubles the battle damage that monster deals in a battle with a
// monster, not in a direct attack.
TEST(Chronomaly, TheArmoredXyzAsAnEquipDoublesBattleDamage) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card armored = board.Place(me, LOCATION_SZONE, kArmored, {.position = POS_FACEUP});
  board.Equip(armored, attacker);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(attacker, foe).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(attacker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000 - 2000);
}

// Attacked, the equipped monster battles a monster too: the damage it deals the opponent is
// doubled; what the opponent's monster deals me is not.
TEST(Chronomaly, TheArmoredXyzAsAnEquipDoublesOnlyTheDamageToTheOpponentAlsoWhenAttacked) {
  for (int theirs : {1500, 2500}) {
    SCOPED_TRACE(theirs);
    Board board({.turn_player = opponent});
    Card equipped = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Card armored = board.Place(me, LOCATION_SZONE, kArmored, {.position = POS_FACEUP});
    board.Equip(armored, equipped);
    board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = theirs}), equipped).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), theirs < 2000 ? 8000 - 1000 : 8000);
    EXPECT_EQ(Duel::GetLP(me), theirs < 2000 ? 8000 : 8000 - 500);
  }
}

// The Fish revived must have a Level equal to the Rank of the WATER Xyz Monster sent.
TEST(Chronomaly, TheFishCallerRevivesAFishOfTheSentRank) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kFishCaller);
  Card sent =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WATER, .level = 3});
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_FIRE, .level = 4});
  Card fish = board.Place(me, LOCATION_GRAVE, {.race = RACE_FISH, .level = 3});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_FISH, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR, .level = 3});
  board.Activate(caller, 0).Offering({sent}).Offering({fish}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(fish.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kFishCaller), 0));

  Board none;
  Card other = none.Place(me, LOCATION_MZONE, kFishCaller);
  none.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WATER, .level = 3});
  none.Place(me, LOCATION_GRAVE, {.race = RACE_FISH, .level = 4});
  EXPECT_FALSE(none.CanActivate(other, 0));
}

// In the opponent's turn it equips itself from the Graveyard to a WATER Xyz Monster, which gains
// 500 ATK; in the player's own turn it is not offered.
TEST(Chronomaly, TheFishCallerEquipsItselfInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(me, LOCATION_GRAVE, kFishCaller);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WATER});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_FIRE});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.Do(opponent, [](const Call&) {}).Respond(caller).Offering({xyz}).Resolve();
  EXPECT_EQ(caller.GetEquipTarget(), xyz);
  EXPECT_EQ(xyz.GetAttack(), 1500);
  EXPECT_FALSE(caller.CheckEquipTarget(
      board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WATER})));

  // Gone from the Graveyard before it resolves, it equips nothing.
  Board gone({.turn_player = opponent});
  Card banished = gone.Place(me, LOCATION_GRAVE, kFishCaller);
  Card water = gone.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WATER});
  gone.Do(opponent, [](const Call&) {})
      .Respond(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(water.GetAttack(), 1000);

  Board full({.turn_player = opponent});
  Card crowded = full.Place(me, LOCATION_GRAVE, kFishCaller);
  full.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WATER});
  full.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_FALSE(full.CanActivate(crowded));

  Board mine;
  Card other = mine.Place(me, LOCATION_GRAVE, kFishCaller);
  mine.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WATER});
  EXPECT_FALSE(mine.CanActivate(other));
}

}  // namespace
