/*
 * Checks three scripted cards by playing them on a simulated board: one that shows Normal Monsters
 * to Set Traps, one that equips itself, and one that claims the opponent's zones. The tests place
 * cards, run an activation, summon or attack to its Resolve, and then read locations, ATK or life
 * points. Several go on to try a second copy on the same board while its needs are still met, so a
 * refusal there points to a limit by name.
 */
#include "board.h"

namespace {

constexpr Passcode kSetter = 10007434, kEquipper = 10884847, kClaimer = 12555008;

// It lists no type, and the tests count on such a card being a Normal Monster. The ATK of 1600 is
// the base for the equip sums below.
const Plain kNormal = {.attack = 1600};
const Plain kZenetTrap = {.type = TYPE_TRAP, .setcodes = {SET_ZENET}};

// With one free Spell & Trap Zone it shows at most one card and Sets one Trap; a face-down Normal
// Monster cannot be shown, a face-up one in the Spell & Trap Zone can.
TEST(Zenet, TheSetterShowsNormalMonstersToSetZenetTraps) {
  Board board;
  Card setter = board.Place(me, LOCATION_HAND, kSetter);
  Card in_zone = board.Place(me, LOCATION_SZONE, kNormal, {.position = POS_FACEUP});
  Card in_hand = board.Place(me, LOCATION_HAND, kNormal);
  board.Place(me, LOCATION_MZONE, kNormal, {.position = POS_FACEDOWN_DEFENSE});
  // With the monster card above, these fill four of the five zones. One zone is free, so only one
  // card may be shown although two are offered.
  board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card trap = board.Place(me, LOCATION_DECK, kZenetTrap);
  // A second Trap in the Deck makes the Trap a real choice.
  board.Place(me, LOCATION_DECK, kZenetTrap);
  board.Summon(setter)
      .Trigger(setter)
      .Offering({in_zone, in_hand})
      .Choose({in_hand})
      .Choose({trap})
      .Resolve();
  EXPECT_TRUE(setter.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.WasShown(in_hand, opponent));
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_SZONE), 0);
}

// The first board shows two cards and Sets two Traps. The second board loses its last free zone
// while the effect waits, and then nothing may be shown or Set.
TEST(Zenet, TheSetterSetsTwoAndNothingWithoutAZone) {
  Board board;
  Card setter = board.Place(me, LOCATION_HAND, kSetter);
  Card a = board.Place(me, LOCATION_GRAVE, kNormal);
  // Normal Monsters in the Graveyard and in the Deck can be shown too, not only those in the hand.
  Card b = board.Place(me, LOCATION_DECK, kNormal);
  Group traps = board.Fill(me, LOCATION_DECK, 2, kZenetTrap);
  board.Summon(setter).Trigger(setter).Choose({a, b}).Resolve();
  EXPECT_TRUE(traps[0].IsLocation(LOCATION_SZONE) && traps[1].IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(board.WasShown(b, opponent));
  // A Trap to Set, free zones and Normal Monsters to show are all still there for the second copy,
  // so its silence comes from the name being used up.
  board.Place(me, LOCATION_DECK, kZenetTrap);
  Card second = board.Place(me, LOCATION_HAND, kSetter);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  Board full;
  Card other = full.Place(me, LOCATION_HAND, kSetter);
  Card unshown = full.Place(me, LOCATION_HAND, kNormal);
  Card kept = full.Place(me, LOCATION_DECK, kZenetTrap);
  full.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Four zones are taken on activation, and the fifth is filled before resolution. The Setter
  // still goes to the Graveyard, but the hand card stays unshown and the Trap stays in the Deck.
  full.Summon(other)
      .Trigger(other)
      .Meanwhile([&] { full.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(full.WasShown(unshown, opponent));
}

TEST(Zenet, TheSetterShufflesNormalMonstersBackFromTheGraveyard) {
  Board board;
  Card setter = board.Place(me, LOCATION_GRAVE, kSetter);
  // The Graveyard holds four Normal Monsters, three of which are chosen, and an Effect Monster
  // that does not qualify.
  Group normals = board.Fill(me, LOCATION_GRAVE, 3, kNormal);
  board.Place(me, LOCATION_GRAVE, kNormal);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  // The Setter ends up banished, while the three chosen monsters are declared by name and go back
  // to the Deck.
  board.Activate(setter, 1)
      .Choose(normals)
      .Inspect([&] { ExpectDeclared(0, CATEGORY_TODECK, normals, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(setter.IsLocation(LOCATION_REMOVED));
  for (Card normal : normals) EXPECT_TRUE(normal.IsLocation(LOCATION_DECK));
  // The fourth Normal Monster is still in the Graveyard, yet a fresh copy cannot be activated this
  // turn.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kSetter), 1));
}

// It brings out a face-up Normal Monster card from the Spell & Trap Zone and equips itself to it.
TEST(Zenet, TheEquipperSummonsANormalCardAndEquipsItself) {
  // It is the opponent's turn, so this also shows that the effect is not bound to mine.
  Board board({.turn_player = opponent});
  Card equipper = board.Place(me, LOCATION_MZONE, kEquipper);
  Card normal = board.Place(me, LOCATION_SZONE, kNormal, {.position = POS_FACEUP});
  board.Place(me, LOCATION_SZONE, kNormal, {.position = POS_FACEDOWN});
  // These four and the Equipper fill my five Monster Zones. The zone the Equipper would leave does
  // not count as free, so one of the four has to go first.
  Group mine = board.Fill(me, LOCATION_MZONE, 4);
  EXPECT_FALSE(board.CanActivate(equipper, 1));  // no zone of mine is free
  board.SendToGrave(me, mine[0]).Resolve();
  board.Activate(equipper, 1).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(equipper.GetEquipTarget(), normal);
  // The equipped monster gains 2500 on its 1600, which makes 4100.
  EXPECT_EQ(normal.GetAttack(), 1600 + 2500);
  EXPECT_FALSE(board.CanActivate(equipper, 1));
}

// Left the field before it resolves, it equips nothing and the summoned monster stays.
TEST(Zenet, TheEquipperEquipsNothingOnceItHasLeft) {
  Board board;
  Card equipper = board.Place(me, LOCATION_MZONE, kEquipper);
  Card normal = board.Place(me, LOCATION_SZONE, kNormal, {.position = POS_FACEUP});
  // The Equipper is returned to the hand before its effect resolves. The summon still goes
  // through, and the ATK of 1600 shows that no bonus was given.
  board.Activate(equipper, 1)
      .Meanwhile([&] { Duel::SendtoHand(equipper, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(normal.GetAttack(), 1600);
}

// The same battle against 3000 ATK is fought with and without an Equip Card. The run without one
// shows that the attack is strong enough to destroy the Equipper, so its survival in the other run
// is due to the equip.
TEST(Zenet, TheEquipperIsShieldedFromBattleWhileEquipped) {
  for (bool equipped : {true, false}) {
    Board board({.turn_player = opponent});
    Card equipper = board.Place(me, LOCATION_MZONE, kEquipper);
    if (equipped) {
      board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP},
                              {.position = POS_FACEUP}),
                  equipper);
    }
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, equipper).Resolve();
    EXPECT_EQ(equipper.IsOnField(), equipped);
  }
}

TEST(Zenet, TheEquipperRecoversAnotherZenetCard) {
  Board board;
  Card equipper = board.Place(me, LOCATION_HAND, kEquipper);
  Card wanted = board.Place(me, LOCATION_GRAVE, kZenetTrap);
  // A second Equipper in the Graveyard must not be offered, only the Trap.
  board.Place(me, LOCATION_GRAVE, kEquipper);
  // The Equipper leaves the hand for the Graveyard as the price. The card to recover is picked at
  // resolution, so only a count and a place are declared.
  board.Activate(equipper, 0)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE); })
      .Offering({wanted})
      .Resolve();
  EXPECT_TRUE(equipper.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // Gives the next copy something to recover, so that its refusal comes from the name.
  board.Place(me, LOCATION_GRAVE, kZenetTrap);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kEquipper), 0));
}

// Two Normal Monsters claim two zones, an empty one among them; each negates the first monster
// effect activated from it that resolves.
TEST(Zenet, TheClaimerNegatesTheFirstEffectFromEachClaimedZone) {
  Board board;
  Card claimer = board.Place(me, LOCATION_SZONE, kClaimer);
  board.Place(me, LOCATION_MZONE, kNormal);
  board.Place(me, LOCATION_MZONE, kNormal);
  // This monster stands in a claimed zone. The one at sequence 2 stands outside the claim and
  // serves as the control.
  Card first = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.sequence = 0});
  Card elsewhere = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.sequence = 2});
  for (Card monster : {first, elsewhere}) {
    // Each monster gets an effect that costs me 500 life points. An unchanged total therefore
    // means that the effect was negated.
    Quick(monster, LOCATION_MZONE).Does(action::DamageOpponent(500)).Register();
  }
  // Bits 16 and 17 stand for the opponent's Monster Zones 0 and 1. Zone 0 is occupied and zone 1
  // still empty, and my two Normal Monsters allow two zones.
  board.Activate(claimer)
      .ChooseZones((Zones{1} << 16) | (Zones{1} << 17))
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_DISABLE, 0, PLAYER_0, LOCATION_NONE); })
      .Resolve();
  board.Activate(first).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.Activate(elsewhere).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  Card later = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
  // This monster arrives in zone 1 after the claim. Its effect is negated all the same, so the
  // claim is on the zone and not on a monster that stood there.
  board.SummonByEffect(later).InZone(1).Resolve();
  Quick(later, LOCATION_MZONE).Does(action::DamageOpponent(500)).Register();
  board.Activate(later).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  // Each zone serves once.
  board.Activate(first).Resolve();
  // Four activations of 500 were made and two were negated: 8000 less twice 500 leaves 7000.
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

// An Effect Monster and a face-down Normal Monster do not allow the activation. A Zenet Ritual
// Monster does, even with no face-up Normal Monster around.
TEST(Zenet, TheClaimerNeedsANormalMonster) {
  Board board;
  Card claimer = board.Place(me, LOCATION_SZONE, kClaimer);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(me, LOCATION_MZONE, kNormal, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(claimer));
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_RITUAL, .setcodes = {SET_ZENET}});
  EXPECT_TRUE(board.CanActivate(claimer));
}

// Over 3000 ATK of face-up Normal Monster cards lets it send an opponent's monster away.
TEST(Zenet, TheClaimerSendsAMonsterAwayFromTheGraveyard) {
  Board board;
  Card claimer = board.Place(me, LOCATION_GRAVE, kClaimer);
  // Together with the card in the Spell & Trap Zone this makes exactly 3000, which is not enough.
  // The monster with 1 ATK added later brings it to 3001.
  board.Place(me, LOCATION_MZONE, {.attack = 1500});
  board.Place(me, LOCATION_SZONE, {.attack = 1500}, {.position = POS_FACEUP});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(claimer, 1));
  board.Place(me, LOCATION_MZONE, {.attack = 1});
  board.Activate(claimer, 1)
      .Inspect([&] { ExpectDeclared(0, CATEGORY_TOGRAVE, theirs, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(claimer.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  board.Place(opponent, LOCATION_MZONE, Plain{});
  // My 3001 ATK and a new target for the opponent's side are in place, so the second copy is
  // refused for its name alone.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kClaimer), 1));
}

}  // namespace
