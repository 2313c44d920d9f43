/*
 * Tests the cards behind the five passcodes below by playing them on a simulated board and reading
 * where cards end up, who controls them and what Level or attack they have. A test places cards,
 * activates or summons one, scripts the answers it will need, and calls Resolve to carry the
 * effect out. Meanwhile puts an event between activation and resolution, to take away something
 * the effect relied on. Where a test expects a refusal, its setup meets the other conditions, so
 * the refusal has one cause.
 */
#include "board.h"

namespace {

constexpr Passcode kField = 12397569, kTrap = 13070280, kAttacker = 13510157, kLeveler = 24892828,
                   kSearcher = 30373970;

// Later tests lean on these values: kLeveler copies the Level 6, and the attack, left at its
// default, reads 1000 once the boost of kSearcher has ended.
const Plain kTistina = {.type = TYPE_EFFECT,
                        .setcodes = {SET_TISTINA},
                        .attribute = ATTRIBUTE_LIGHT,
                        .race = RACE_AQUA,
                        .level = 6};

// The follow-up counts the opponent's face-up cards in both rows: with 3 it is offered, with 2 not.
TEST(Tistina, TheFieldSpellMillsAndMayCallTheCrystalGod) {
  for (int faceup : {2, 3}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    board.Place(me, LOCATION_DECK, kTistina);
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_TISTINA}});
    Card milled = board.Place(me, LOCATION_DECK, kTistina);
    Card god = board.Place(me, LOCATION_HAND, CARD_CRYSTAL_GOD_TISTINA);
    // One face-up monster and one face-up Spell make 2, and the extra Spell below makes 3. The
    // face-down monster must go uncounted, or the first pass would reach 3 too.
    board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    if (faceup == 3) board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    if (faceup == 3) {
      board.Activate(field, 0).Choose({milled}).Yes().Resolve();
    } else {
      board.Activate(field, 0).Choose({milled}).Resolve();
    }
    EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE)) << faceup;
    EXPECT_EQ(god.IsLocation(LOCATION_MZONE), faceup == 3);
    // A Tistina monster is still in the Deck to mill, so the refusal comes from this turn's
    // earlier use.
    EXPECT_FALSE(board.CanActivate(field, 0));
  }
}

// Destroyed in the Field Zone by the opponent's effect it calls a Tistina monster from the
// Graveyard; destroyed by its own player's effect it does nothing.
TEST(Tistina, TheFieldSpellDestroyedByTheOpponentCallsATistina) {
  // One element spells out std::pair; the braced ones give nothing to deduce from and take its
  // type. In the second pair the monster waits in the Deck, and is called from there too.
  for (auto [by, place] :
       {std::pair(opponent, LOCATION_GRAVE), {opponent, LOCATION_DECK}, {me, LOCATION_GRAVE}}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    board.Place(me, LOCATION_HAND, kTistina);
    board.Place(me, LOCATION_GRAVE, kAttacker);
    Card called = board.Place(me, place, kTistina);
    if (by == opponent) {
      board.Destroy(by, field).By(me).Trigger(field).Choose({called}).Resolve();
    } else {
      board.Destroy(by, field).NeverOffering(field).Resolve();
    }
    EXPECT_EQ(called.IsLocation(LOCATION_MZONE) && called.IsControler(me), by == opponent);
  }
}

// The monster comes out in Defense Position and goes back to the hand in the End Phase.
TEST(Tistina, TheTrapSummonsInDefenseUntilTheEndPhase) {
  for (Location place : {LOCATION_HAND, LOCATION_GRAVE}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    board.Place(me, LOCATION_GRAVE, Plain{});
    board.Place(me, LOCATION_DECK, kTistina);
    Card monster = board.Place(me, place, kTistina);
    // The place not under test gets a copy as well, so hand and Graveyard both hold a candidate in
    // each pass.
    board.Place(me, place == LOCATION_HAND ? LOCATION_GRAVE : LOCATION_HAND, kTistina);
    board.Activate(trap).Choose({monster}).Resolve();
    EXPECT_TRUE(monster.IsPosition(POS_FACEUP_DEFENSE)) << place;
    EXPECT_TRUE(monster.IsControler(me));
    board.Place(me, LOCATION_GRAVE, kTistina);
    // The Graveyard has just received another Tistina monster, so this second trap has something
    // to summon; the use made this turn is what stops it.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrap)));
    board.EndTurn().Resolve();
    // In the second pass the monster came from the Graveyard, and it still ends in the hand, not
    // where it started.
    EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  }
}

// Hand and Graveyard both work. The third row differs from the first in attribute alone, so DARK
// is what closes the effect.
TEST(Tistina, TheAttackerSummonsItselfBesideALightTistina) {
  for (auto [attribute, place, offered] : {std::tuple(ATTRIBUTE_LIGHT, LOCATION_GRAVE, true),
                                           {ATTRIBUTE_LIGHT, LOCATION_HAND, true},
                                           {ATTRIBUTE_DARK, LOCATION_GRAVE, false}}) {
    Board board;
    Card attacker = board.Place(me, place, kAttacker);
    board.Place(me, LOCATION_MZONE,
                {.type = TYPE_EFFECT, .setcodes = {SET_TISTINA}, .attribute = attribute});
    EXPECT_EQ(board.CanActivate(attacker), offered);
    if (offered) {
      board.Activate(attacker).Resolve();
      EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
      EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kAttacker)));
    }
  }
}

// Tistina monsters attack directly only while the opponent controls a face-down monster.
TEST(Tistina, TheAttackerLetsTistinaAttackDirectlyPastAFaceDownMonster) {
  for (Position theirs : {POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kAttacker);
    Card tistina = board.Place(me, LOCATION_MZONE, kTistina);
    Card other = board.Place(me, LOCATION_MZONE, Plain{});
    board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = theirs});
    EXPECT_EQ(tistina.GetAttackableTarget().direct, theirs == POS_FACEDOWN_DEFENSE);
    EXPECT_FALSE(other.GetAttackableTarget().direct);
  }
}

// It takes the Level of another Tistina monster, never one of its own name.
TEST(Tistina, TheLevelerSummonsItselfWithAnotherTistinasLevel) {
  Board board;
  Card leveler = board.Place(me, LOCATION_HAND, kLeveler);
  // A copy of kLeveler is no legal target, which leaves kTistina. On the second board below that
  // copy stands alone, and the effect cannot be activated.
  board.Place(me, LOCATION_MZONE, kLeveler, {.position = POS_FACEUP_DEFENSE});
  Card target = board.Place(me, LOCATION_MZONE, kTistina);
  board.Activate(leveler, 0).Choose({target}).Resolve();
  EXPECT_TRUE(leveler.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(leveler.IsControler(me));
  EXPECT_EQ(leveler.GetLevel(), 6);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kLeveler), 0));

  Board alone;
  Card other = alone.Place(me, LOCATION_HAND, kLeveler);
  alone.Place(me, LOCATION_MZONE, kLeveler);
  EXPECT_FALSE(alone.CanActivate(other, 0));
}

// Effect 0 summons the card from the hand. Once it has moved to the Graveyard, the effect must not
// follow it there.
TEST(Tistina, TheLevelerStaysOnceItHasLeftTheHand) {
  Board board;
  Card leveler = board.Place(me, LOCATION_HAND, kLeveler);
  board.Place(me, LOCATION_MZONE, kTistina);
  board.Activate(leveler, 0)
      .Meanwhile([&] { Duel::SendtoGrave(leveler, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(leveler.IsLocation(LOCATION_GRAVE));
}

// The face-down target gives no Level to copy, but the summon does not depend on it: kLeveler
// still arrives, with its own Level 2.
TEST(Tistina, TheLevelerKeepsItsLevelWhenTheTargetIsGone) {
  Board board;
  Card leveler = board.Place(me, LOCATION_HAND, kLeveler);
  Card target = board.Place(me, LOCATION_MZONE, kTistina);
  board.Activate(leveler, 0)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(leveler.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(leveler.GetLevel(), 2);
}

// Effect 1 works from the Graveyard. The Fish is tried alone first, to show that an Xyz Monster of
// another race does not open it.
TEST(Tistina, TheLevelerAttachesItselfToAnAquaXyzMonster) {
  Board board;
  Card leveler = board.Place(me, LOCATION_GRAVE, kLeveler);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .race = RACE_FISH});
  EXPECT_FALSE(board.CanActivate(leveler, 1));
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .race = RACE_AQUA});
  board.Activate(leveler, 1).Resolve();
  EXPECT_TRUE(leveler.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kLeveler), 1));

  // Gone from the Graveyard before it resolves, it is not attached.
  Board gone;
  Card other = gone.Place(me, LOCATION_GRAVE, kLeveler);
  Card aqua = gone.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .race = RACE_AQUA});
  gone.Activate(other, 1)
      .Meanwhile([&] { Duel::Remove(other, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(aqua.GetOverlayCount(), 0);
}

// The boost reaches LIGHT Tistina monsters that arrive later in the turn, and comes even when the
// search finds nothing.
TEST(Tistina, TheSearcherSearchesAndStrengthensLightTistinas) {
  for (bool found : {true, false}) {
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    // This copy is no legal find: in the second pass it stays in the Deck after kAttacker leaves,
    // and the search still finds nothing.
    board.Place(me, LOCATION_DECK, kSearcher);
    Card searched = board.Place(me, LOCATION_DECK, kAttacker);
    if (found) {
      board.Summon(searcher).Trigger(searcher).Resolve();
      EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
      EXPECT_TRUE(board.WasShown(searched, opponent));
    } else {
      // kAttacker is in the Deck at activation, so there is something to search for, and gone by
      // resolution. The boost must come regardless.
      board.Summon(searcher)
          .Trigger(searcher)
          .Meanwhile([&] { Duel::SendtoGrave(searched, REASON_EFFECT); })
          .Resolve();
    }
    // The boost is 1000, as kTistina shows below by standing at 2000 instead of 1000, so 2800 is
    // 1800 plus 1000.
    EXPECT_EQ(searcher.GetAttack(), 2800) << found;
    Card later = board.Place(me, LOCATION_MZONE, kTistina);
    Card dark =
        board.Place(me, LOCATION_MZONE, {.setcodes = {SET_TISTINA}, .attribute = ATTRIBUTE_DARK});
    EXPECT_EQ(later.GetAttack(), 2000);
    EXPECT_EQ(dark.GetAttack(), 1000);
    board.Place(me, LOCATION_DECK, kAttacker);
    Card second = board.Place(me, LOCATION_HAND, kSearcher);
    // The turn's Normal Summon went to the first copy, so this one comes by an effect. With
    // kAttacker back in the Deck, a lack of targets cannot explain its silence.
    board.SummonByEffect(second).NeverOffering(second).Resolve();
    board.EndTurn().Resolve();
    EXPECT_EQ(later.GetAttack(), 1000);
  }
}

// Sent to the Graveyard from the hand while the opponent has a Field Spell, it comes back, and the
// player may Special Summon only Tistina monsters from the hand or Graveyard for the turn.
TEST(Tistina, TheSearcherReturnsBesideAFieldSpellAndLocks) {
  Board board;
  board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  board.SendToGrave(me, searcher).Trigger(searcher).Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(searcher.IsControler(me));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_GRAVE, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_GRAVE, kTistina)));
  // The lock also depends on where a monster comes from: a Plain barred from the hand and
  // Graveyard passes from the Deck.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_DECK, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
      me, board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_XYZ})));
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.SendToGrave(me, second).NeverOffering(second).Resolve();

  // Banished before it resolves, it stays banished, and the lock still comes.
  Board gone;
  // Here the Field Spell is the player's own, and it serves as well as the opponent's did.
  gone.Place(me, LOCATION_FZONE, kField);
  Card leaving = gone.Place(me, LOCATION_HAND, kSearcher);
  gone.SendToGrave(me, leaving)
      .Trigger(leaving)
      .Meanwhile([&] { Duel::Remove(leaving, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(leaving.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, gone.Place(me, LOCATION_HAND, Plain{})));

  Board bare;
  Card alone = bare.Place(me, LOCATION_HAND, kSearcher);
  bare.SendToGrave(me, alone).NeverOffering(alone).Resolve();

  Board locked;  // its player may not Special Summon
  locked.Place(me, LOCATION_FZONE, kField);
  Card held = locked.Place(me, LOCATION_HAND, kSearcher);
  // The Field Spell is in place, so this ban alone silences the effect. It must stand before the
  // card is sent, which is when the offer would come.
  locked.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  locked.SendToGrave(me, held).NeverOffering(held).Resolve();
}

}  // namespace
