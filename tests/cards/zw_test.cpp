#include "while_it_waits.h"
#include "xyz_fixture.h"

namespace {

constexpr Passcode kLion = 2648201, kDragon = 2896663, kBeast = 12927849, kShield = 18865703,
                   kEagle = 29353756;

const Plain kUtopia = {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_UTOPIA}, .attack = 2500};
const Plain kZw = {.type = TYPE_EFFECT, .setcodes = {SET_ZW}};

// Where each equips itself from, and what it gives the Utopia monster.
struct Equip {
  Passcode code;
  Location from;
  int attack;
  int defense;
};
constexpr Equip kEquips[] = {{kLion, LOCATION_HAND, 1000, 0},    {kLion, LOCATION_MZONE, 1000, 0},
                             {kDragon, LOCATION_MZONE, 3000, 0}, {kBeast, LOCATION_HAND, 0, 0},
                             {kShield, LOCATION_MZONE, 0, 2000}, {kEagle, LOCATION_MZONE, 2000, 0}};

Card PlaceZw(Board& board, const Equip& equip, Player player = me) {
  return equip.code == kDragon ? PlaceXyz(board, kDragon, 1, player)
                               : board.Place(player, equip.from, equip.code);
}

// Only to a face-up Utopia monster of its player's; the bonus lasts while it stays equipped.
TEST(Zw, EachEquipsItselfToAUtopiaMonsterOnly) {
  for (const Equip& equip : kEquips) {
    SCOPED_TRACE(equip.code);
    Board board;
    Card zw = PlaceZw(board, equip);
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ});
    board.Place(opponent, LOCATION_MZONE, kUtopia);
    board.Place(me, LOCATION_MZONE, kUtopia, {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_FALSE(board.CanActivate(zw, equip.code == kDragon ? 1 : Which()));
    Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
    board.Activate(zw, equip.code == kDragon ? 1 : Which()).Choose({utopia}).Resolve();
    EXPECT_EQ(zw.GetEquipTarget(), utopia);
    EXPECT_EQ(utopia.GetAttack(), 2500 + equip.attack);
    EXPECT_EQ(utopia.GetDefense(), 1000 + equip.defense);
  }
}

// A target that is gone or turned face-down at resolution sends the equip card to the Graveyard.
TEST(Zw, AnEquipThatFindsNoUtopiaGoesToTheGraveyard) {
  for (const Equip& equip : kEquips) {
    for (bool facedown : {false, true}) {
      SCOPED_TRACE(equip.code);
      Board board;
      Card zw = PlaceZw(board, equip);
      Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
      board.Activate(zw, equip.code == kDragon ? 1 : Which())
          .Choose({utopia})
          .Meanwhile([&] {
            if (facedown) {
              Duel::ChangePosition(utopia, POS_FACEDOWN_DEFENSE);
            } else {
              Duel::SendtoHand(utopia, REASON_EFFECT);
            }
          })
          .Resolve();
      EXPECT_TRUE(zw.IsLocation(LOCATION_GRAVE));
    }
  }
}

// From the Monster Zone it must still be face-up as the equip resolves.
TEST(Zw, AnEquipFromTheMonsterZoneNeedsTheCardFaceUp) {
  Board board;
  Card lion = board.Place(me, LOCATION_MZONE, kLion);
  Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
  board.Activate(lion)
      .Choose({utopia})
      .Meanwhile([&] { Duel::ChangePosition(lion, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(lion.IsLocation(LOCATION_MZONE) && lion.IsFacedown());
}

// With another face-up copy on its player's field a unique card is not offered, and one that came
// face-up meanwhile sends the equipping copy to the Graveyard.
TEST(Zw, AUniqueZwEquipsOnlyWhileNoOtherCopyIsFaceUp) {
  Board board;
  Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
  Card first = board.Place(me, LOCATION_HAND, kLion);
  board.Activate(first).Choose({utopia}).Resolve();
  Card second = board.Place(me, LOCATION_HAND, kLion);
  EXPECT_FALSE(board.CanActivate(second));
  Duel::SendtoGrave(first, REASON_RULE);
  Card other = board.Place(me, LOCATION_HAND, kLion);
  board.Activate(second)
      .Choose({utopia})
      .Meanwhile([&] { Duel::SpecialSummon(other, me); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// When the opponent destroys its monster, the lion brings back a Utopia monster; not when its own
// player destroys it.
TEST(Zw, TheLionAnswersTheOpponentDestroyingItsMonster) {
  for (Player destroyer : {opponent, me}) {
    Board board;
    Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
    Card lion = board.Place(me, LOCATION_HAND, kLion);
    board.Activate(lion).Choose({utopia}).Resolve();
    Card fallen = board.Place(me, LOCATION_GRAVE, kUtopia);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
    Play play = board.Destroy(destroyer, utopia);
    if (destroyer == opponent) {
      play.Trigger(lion).Choose({fallen}).Resolve();
      EXPECT_TRUE(fallen.IsLocation(LOCATION_MZONE) && fallen.IsControler(me));
    } else {
      play.NeverOffering(lion).Resolve();
    }
    EXPECT_TRUE(lion.IsLocation(LOCATION_GRAVE));
  }
}

// Its monster taken by the opponent, the lion stays its player's: the opponent destroying that
// monster is still answered, its own player destroying it is not. Banished and returned, the
// monster was not destroyed, and the lion that lost it is not answered.
TEST(Zw, TheLionReadsWhoDestroyedItsMonsterAfterItChangedSides) {
  for (Player destroyer : {opponent, me}) {
    SCOPED_TRACE(destroyer == opponent ? "destroyed by the taker" : "destroyed by its owner");
    Board board;
    Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
    Card lion = board.Place(me, LOCATION_HAND, kLion);
    board.Activate(lion).Choose({utopia}).Resolve();
    Card fallen = board.Place(me, LOCATION_GRAVE, kUtopia);
    board.Do(me, [utopia](const Call&) { Duel::GetControl(utopia, opponent); }).Resolve();
    ASSERT_TRUE(utopia.IsControler(opponent) && lion.GetEquipTarget() == utopia);
    Play play = board.Destroy(destroyer, utopia);
    if (destroyer == opponent) {
      play.Trigger(lion).Choose({fallen}).Resolve();
      EXPECT_TRUE(fallen.IsLocation(LOCATION_MZONE) && fallen.IsControler(me));
    } else {
      play.NeverOffering(lion).Resolve();
      EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
    }
  }
  Board board;
  Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
  Card lion = board.Place(me, LOCATION_HAND, kLion);
  board.Activate(lion).Choose({utopia}).Resolve();
  board.Place(me, LOCATION_GRAVE, kUtopia);
  board.Do(opponent, [utopia](const Call&) { BanishAndReturn(utopia); })
      .NeverOffering(lion)
      .Resolve();
  EXPECT_TRUE(lion.IsLocation(LOCATION_GRAVE));
}

// Destroyed by battle, its monster was destroyed by the opponent, whichever of the two attacked.
TEST(Zw, TheLionAnswersItsMonsterDestroyedByBattle) {
  for (Player attacking : {opponent, me}) {
    SCOPED_TRACE(attacking == opponent ? "attacked" : "attacking");
    Board board;
    Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
    Card lion = board.Place(me, LOCATION_HAND, kLion);
    board.Activate(lion).Choose({utopia}).Resolve();
    if (attacking == opponent) board.EndTurn().Resolve();
    Card fallen = board.Place(me, LOCATION_GRAVE, kUtopia);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
    Play play = attacking == opponent ? board.Attack(theirs, utopia) : board.Attack(utopia, theirs);
    play.Trigger(lion).Choose({fallen}).Resolve();
    EXPECT_TRUE(fallen.IsLocation(LOCATION_MZONE) && lion.IsLocation(LOCATION_GRAVE));
  }
}

// Normal Summoned, it calls a face-up ZW card of its player's Spell & Trap Zone in Defense
// Position.
TEST(Zw, TheBeastCallsAnEquippedZwWhenNormalSummoned) {
  Board board;
  Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
  Card lion = board.Place(me, LOCATION_HAND, kLion);
  board.Activate(lion).Choose({utopia}).Resolve();
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  board.Summon(beast).Trigger(beast).Choose({lion}).Resolve();
  EXPECT_TRUE(lion.IsLocation(LOCATION_MZONE) && lion.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(Zw, TheBeastCallsNoFaceDownCard) {
  Board board;
  board.Place(me, LOCATION_SZONE, kLion, {.position = POS_FACEDOWN});
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  board.Summon(beast).NeverOffering(beast).Resolve();
}

// Its monster's battle that sends an opponent's monster to the Graveyard returns a ZW monster.
TEST(Zw, TheBeastReturnsAZwMonsterAfterItsMonsterWins) {
  for (bool to_grave : {true, false}) {
    Board board;
    Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
    Card beast = board.Place(me, LOCATION_HAND, kBeast);
    board.Activate(beast).Choose({utopia}).Resolve();
    Card zw = board.Place(me, LOCATION_GRAVE, kZw);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_ZW}});
    Card victim = board.Place(opponent, LOCATION_MZONE);
    if (!to_grave) board.Affect(utopia, EFFECT_BATTLE_DESTROY_REDIRECT, LOCATION_REMOVED);
    Play play = board.Attack(utopia, victim);
    if (to_grave) {
      play.Trigger(beast).Choose({zw}).Resolve();
      EXPECT_TRUE(zw.IsLocation(LOCATION_HAND) && board.WasShown(zw, opponent));
    } else {
      play.NeverOffering(beast).Resolve();
    }
  }
}

// Normal or Special Summoned, in the Damage Step too, it calls a face-up banished Xyz monster.
TEST(Zw, TheShieldCallsABanishedXyzMonster) {
  Board board;
  Card shield = board.Place(me, LOCATION_HAND, kShield);
  Card xyz = board.Place(me, LOCATION_REMOVED, {.type = TYPE_EFFECT | TYPE_XYZ});
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_EFFECT | TYPE_XYZ}, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_EFFECT});
  board.SummonByEffect(shield).Trigger(shield).Choose({xyz}).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE) && xyz.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(Zw, TheDragonSearchesAZexalSpellOrTrapAndCannotAttackDirectly) {
  Board board;
  Card dragon = PlaceXyz(board, kDragon);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_ZEXAL}});
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_ZEXAL}});
  board.Activate(dragon, 0).ChooseAny().Offering({trap}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND) && board.WasShown(trap, opponent));
  // Once per turn, though it has a material and the Deck a Zexal Trap again.
  board.Attach(dragon);
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_ZEXAL}});
  EXPECT_FALSE(board.CanActivate(dragon, 0));
  EXPECT_FALSE(board.CanAttack(dragon));
}

// When its monster destroys an opponent's monster, it summons itself and the ZW cards beside it,
// as many as there are free zones; once a turn.
TEST(Zw, TheDragonSummonsTheZwCardsEquippedBesideIt) {
  Board board;
  Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
  Card dragon = PlaceXyz(board, kDragon);
  board.Activate(dragon, 1).Choose({utopia}).Resolve();
  Card lion = board.Place(me, LOCATION_HAND, kLion);
  board.Activate(lion).Choose({utopia}).Resolve();
  Card victim = board.Place(opponent, LOCATION_MZONE);
  board.Fill(opponent, LOCATION_MZONE, 4, {.attack = 0});  // the zones counted are its player's
  board.Attack(utopia, victim).Respond(dragon).Choose({dragon, lion}).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE) && lion.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(utopia.GetAttack(), 2500);
}

// Without a free zone of its player's it is not offered.
TEST(Zw, TheDragonNeedsAFreeZoneOfItsPlayers) {
  Board board;
  Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
  Card dragon = PlaceXyz(board, kDragon);
  board.Activate(dragon, 1).Choose({utopia}).Resolve();
  board.Fill(me, LOCATION_MZONE, 4);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  board.Attack(utopia, victim).NeverOffering(dragon).Resolve();
}

TEST(Zw, TheDragonSummonsNoMoreThanOneUnderTheBlueEyesSpirit) {
  Board board;
  Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
  Card dragon = PlaceXyz(board, kDragon);
  board.Activate(dragon, 1).Choose({utopia}).Resolve();
  Card lion = board.Place(me, LOCATION_HAND, kLion);
  board.Activate(lion).Choose({utopia}).Resolve();
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  board.Attack(utopia, victim).Respond(dragon).Choose({lion}).Resolve();
  EXPECT_TRUE(lion.IsLocation(LOCATION_MZONE) && dragon.IsLocation(LOCATION_SZONE));
  // Still equipped, it is offered no second summon this turn. The second monster defends, so that
  // the duel goes on after the battle.
  board.Affect(utopia, EFFECT_EXTRA_ATTACK, 1);
  Card defender = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(utopia, defender).NeverOffering(dragon).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
}

// Its own procedure needs Life Points at least 2000 below the opponent's.
TEST(Zw, TheEagleSummonsItselfWhenBehindByTwoThousand) {
  Board board;
  Card eagle = board.Place(me, LOCATION_HAND, kEagle);
  Duel::SetLP(me, 6001);
  EXPECT_FALSE(board.CanSpecialSummon(eagle));
  Duel::SetLP(me, 6000);
  board.SpecialSummon(eagle).Resolve();
  EXPECT_TRUE(eagle.IsLocation(LOCATION_MZONE));
}

// Equipped, it negates one Trap effect of the opponent's a turn, activated in the Spell & Trap
// Zone.
TEST(Zw, TheEagleNegatesAnOpponentsTrapWhileEquipped) {
  Board board({.turn_player = opponent});
  Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
  Card eagle = board.Place(me, LOCATION_MZONE, kEagle);
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Activate(quick).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
  board.EndTurn().Resolve();
  board.Activate(eagle).Choose({utopia}).Resolve();
  board.EndTurn().Resolve();
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(spell).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 9000);
  board.Activate(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 9000);
  Card second = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Activate(second).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 9500);
}

// Another card's effect may equip a ZW card through its published marker: the marker accepts only a
// face-up Utopia monster of the player's, and its operation runs the card's own equip, bonus and
// limit included.
TEST(Zw, AnotherEffectEquipsAZwThroughItsMarker) {
  Board board;
  Card lion = board.Place(me, LOCATION_HAND, kLion);
  Card utopia = board.Place(me, LOCATION_MZONE, kUtopia);
  Card plain = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kUtopia);
  std::vector<Effect> markers = lion.GetCardEffect(kEquipsItself);
  ASSERT_EQ(markers.size(), 1u);
  Effect marker = markers[0];
  EXPECT_TRUE(marker.GetValue()(utopia, lion, me));
  EXPECT_FALSE(marker.GetValue()(plain, lion, me) || marker.GetValue()(theirs, lion, me));
  board
      .Do(me,
          [&](const Call&) {
            marker.GetOperation()(lion, marker.GetLabelObject<Effect>(), me, utopia);
          })
      .Resolve();
  EXPECT_EQ(lion.GetEquipTarget(), utopia);
  EXPECT_EQ(utopia.GetAttack(), 3500);
  EXPECT_FALSE(lion.CheckEquipTarget(board.Place(me, LOCATION_MZONE, kUtopia)));
}

}  // namespace
