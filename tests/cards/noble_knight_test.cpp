/*
 * Plays a family of cards on scripted boards and checks what the rules engine makes of them. A
 * test lays cards into zones, starts an action such as a summon, an attack or an activation, and
 * chains the answers in the order the duel will ask for them; Resolve then runs it all, and the
 * checks read locations, equip links, ATK and life points. Duel:: calls name no board, so they
 * share the duel's state with the Board in use, and a test that builds a second Board has finished
 * with the first by then. Cards laid out but never chosen are often there to be left out, or to
 * rule out another reason for a refusal.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// Placing one of these passcodes puts the real card on the board, with its own effects, whereas a
// Plain describes a card by its traits alone. Two of them have a second use: kField is also the id
// of the flag that card sets on itself, and kReveal is the base of the option strings its
// resolution offers.
constexpr Passcode kRank5 = 10613952, kTuner = 10736540, kNormalKnight = 13391185,
                   kSearcher = 17832359, kFallen = 18426196, kDefender = 19680539,
                   kSelfEquip = 19748583, kRank4 = 21223277, kFireSender = 21351206,
                   kNegator = 24027078, kMover = 30575681, kDecaying = 14745409,
                   kHealing = 23562407, kExchange = 23249029, kField = 25807544,
                   kGuardField = 15635751, kOtherField = 55742055, kReveal = 11802691;

// Fields left out keep Plain's defaults, and the tests rest on them: a Level 4 Warrior with 1000
// ATK and 1000 DEF. That is why two of these can be materials for the Rank 4, and why one reads
// 1500 ATK under an equip that adds 500.
const Plain kKnight = {.setcodes = {SET_NOBLE_KNIGHT}, .attribute = ATTRIBUTE_LIGHT};
// Differs from kKnight in its Level, which is what the tuner's effect in the Graveyard looks for;
// kKnight beside it must then be passed over.
const Plain kKnight5 = {.setcodes = {SET_NOBLE_KNIGHT}, .level = 5};
const Plain kDarkKnight = {.setcodes = {SET_NOBLE_KNIGHT}, .attribute = ATTRIBUTE_DARK};
const Lying kFaceup = {.position = POS_FACEUP};

// ---- The Xyz monsters

// Summoned from two Level 4 Noble Knights, it takes up to 3 Noble Arms of different names from the
// Graveyard, never a second of one name and never one of a name it already controls.
TEST(NobleKnight, TheXyzEquipsNobleArmsOfDifferentNames) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kRank4);
  Card first = board.Place(me, LOCATION_MZONE, kKnight);
  Card second = board.Place(me, LOCATION_MZONE, kKnight);
  Card healing = board.Place(me, LOCATION_GRAVE, kHealing);
  // A second copy of a name that will be chosen, so the pool really holds a duplicate.
  board.Place(me, LOCATION_GRAVE, kHealing);
  Card decaying = board.Place(me, LOCATION_GRAVE, kDecaying);
  Card exchange = board.Place(me, LOCATION_GRAVE, kExchange);
  Card held = board.Place(me, LOCATION_GRAVE, kDecaying);
  // The answers follow the order of the questions: the two materials for the summon, then the
  // trigger that the summon sets off, then the cards that trigger equips.
  board.SpecialSummon(xyz)
      .Choose({first, second})
      .Trigger(xyz)
      .Choose({healing, decaying})
      .Resolve();
  EXPECT_EQ(healing.GetEquipTarget(), xyz);
  EXPECT_EQ(decaying.GetEquipTarget(), xyz);
  EXPECT_TRUE(exchange.IsLocation(LOCATION_GRAVE));  // not Noble Arms
  // The Xyz has 2000 ATK of its own, kHealing adds 500 and kDecaying adds 1000 while it is fresh.
  EXPECT_EQ(xyz.GetAttack(), 2000 + 500 + 1000);
  // The copy left in the Graveyard fails the uniqueness check because one of its name is now
  // face-up on the same player's field.
  EXPECT_FALSE(held.CheckUniqueOnField(me));
}

// The large pool: forty Noble Arms in the Graveyard, twenty of each of two names, so that it takes
// one of each and never a third.
TEST(NobleKnight, TheXyzEquipsOneOfEachNameFromAGraveyardOfFortyNobleArms) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kRank4);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, kKnight);
  Group arms;
  for (int i = 0; i < 20; ++i) {
    arms.AddCard(board.Place(me, LOCATION_GRAVE, kHealing));
    arms.AddCard(board.Place(me, LOCATION_GRAVE, kDecaying));
  }
  // The loop adds the two names by turns, so even places hold kHealing and odd ones kDecaying:
  // place 6 was added when i was 3, place 13 when i was 6. Changing the order of the two AddCard
  // calls would swap the names.
  Card healing = arms[6], decaying = arms[13];
  board.SpecialSummon(xyz).Choose(materials).Trigger(xyz).Choose({healing, decaying}).Resolve();
  EXPECT_EQ(healing.GetEquipTarget(), xyz);
  EXPECT_EQ(decaying.GetEquipTarget(), xyz);
  // Forty less the two that were equipped. The materials do not count here, since they lie under
  // the Xyz and not in the Graveyard.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 38);
}

// The cards are chosen when the trigger is activated, but the zones are counted again when it
// resolves. Four of the five zones are full at first, so one card may be chosen; the fifth fills
// while the trigger waits, and the chosen card has to stay in the Graveyard.
TEST(NobleKnight, TheXyzEquipsNothingWhenItsZonesFillUp) {
  Board board;
  board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  Card xyz = board.Place(me, LOCATION_EXTRA, kRank4);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, kKnight);
  Card healing = board.Place(me, LOCATION_GRAVE, kHealing);
  Card decaying = board.Place(me, LOCATION_GRAVE, kDecaying);
  board.SpecialSummon(xyz)
      .Choose(materials)
      .Trigger(xyz)
      .Choose({healing})  // one zone, one card
      .Meanwhile(
          [&] { board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup); })
      .Resolve();
  EXPECT_TRUE(healing.IsLocation(LOCATION_GRAVE) && decaying.IsLocation(LOCATION_GRAVE));
}

// Its destruction counts the Noble Arms Equip Spells at resolution: with 2, 2 cards at most.
TEST(NobleKnight, TheRank4DestroysUpToItsNobleArms) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kRank4);
  // Placed straight onto the field, the Xyz has no materials, so one is put under it to pay for
  // the effect. The count of 0 after the activation shows that it was spent.
  board.Attach(xyz);
  Card healing = board.Equip(board.Place(me, LOCATION_SZONE, kHealing), xyz);
  board.Equip(board.Place(me, LOCATION_SZONE, kDecaying), xyz);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card other = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // One of the two targets is an equip it counts itself: both arms are still on the field when the
  // count is taken, so the limit is 2. Decline turns down the offer kHealing makes to come back
  // once destroyed, or it would not be found in the Graveyard.
  board.Activate(xyz).Choose({theirs, healing}).Decline(healing).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && healing.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsOnField());
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  // A new material, with kDecaying still equipped and another card left to destroy, leaves the
  // limit per turn as the reason for the refusal.
  board.Attach(xyz);
  EXPECT_FALSE(board.CanActivate(xyz));  // once per turn
}

// A material and a card to destroy are both there, so the first refusal comes from the equip
// alone: kExchange is an Equip Spell but not a Noble Arms.
TEST(NobleKnight, TheRank4NeedsANobleArmsEquipSpell) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kRank4);
  board.Attach(xyz);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Equip(board.Place(me, LOCATION_SZONE, kExchange), xyz);
  EXPECT_FALSE(board.CanActivate(xyz));

  // Its own Noble Arms is a Spell on the field too.
  Board own;
  Card rank4 = own.Place(me, LOCATION_MZONE, kRank4);
  own.Attach(rank4);
  own.Equip(own.Place(me, LOCATION_SZONE, kHealing), rank4);
  EXPECT_TRUE(own.CanActivate(rank4));
}

TEST(NobleKnight, TheRank5DestroysAMonsterAndCallsAKnightAsItLeaves) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kRank5);
  board.Attach(xyz);
  Card victim = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Attach(xyz);
  // The 1 picks which of the card's effects is activated. Two materials lie under it, so ChooseAny
  // settles a choice between them before the monster to destroy is named.
  board.Activate(xyz, 1).ChooseAny().Choose({victim}).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  // Without a new monster the refusal could be for want of anything to destroy.
  board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(xyz, 1));

  Card knight = board.Place(me, LOCATION_GRAVE, kKnight);
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_NOBLE_KNIGHT}, .level = 3});
  board.Place(me, LOCATION_GRAVE, kRank4);  // has no Level
  // Offering names what the choice may contain: the Level 3 knight and the Xyz, which has a Rank
  // and no Level, must both be missing from it. The Xyz leaves by being sent, not destroyed, and
  // that is enough for the trigger.
  board.SendToGrave(opponent, xyz).Trigger(xyz).Offering({knight}).Choose({knight}).Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE));
}

// Its destruction never takes itself, and its call waits for the end of an effect that sends it.
TEST(NobleKnight, TheRank5SparesItselfAndAnswersASendingInTheMiddleOfAnEffect) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kRank5);
  board.Attach(xyz);
  // It has a material to spend, so the empty field around it is what stops it.
  EXPECT_FALSE(board.CanActivate(xyz, 1)) << "no other monster";
  Card knight = board.Place(me, LOCATION_GRAVE, kKnight);
  Card after = board.Place(me, LOCATION_HAND);
  board.SendToGraveAmidEffect(opponent, xyz, after).Trigger(xyz).Choose({knight}).Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE));
}

// ---- Monsters that become equip cards or move them

TEST(NobleKnight, TheSelfEquipperEquipsFromTheHandOrGoesToTheGraveyard) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kSelfEquip);
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(equip).Choose({knight}).Resolve();
  EXPECT_EQ(equip.GetEquipTarget(), knight);
  // 1000 of the knight's own and 300 from the equip.
  EXPECT_EQ(knight.GetAttack(), 1300);

  Board second_board;
  Card again = second_board.Place(me, LOCATION_HAND, kSelfEquip);
  Card target = second_board.Place(me, LOCATION_MZONE, kKnight);
  // The knight is turned face-down after the activation and before the resolution, when it can no
  // longer take an equip. The card has already left the hand by its activation, so it ends in the
  // Graveyard and does not go back.
  second_board.Activate(again)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE));

  // The same outcome for want of a zone: four of five are taken when it is activated, which still
  // allows it, and the last is filled before it resolves.
  Board full;
  Card last = full.Place(me, LOCATION_HAND, kSelfEquip);
  full.Place(me, LOCATION_MZONE, kKnight);
  full.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  full.Activate(last)
      .Meanwhile(
          [&] { full.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup); })
      .Resolve();
  EXPECT_TRUE(last.IsLocation(LOCATION_GRAVE));
}

// It is destroyed in place of a LIGHT monster, only against card effects.
TEST(NobleKnight, TheSelfEquipperShieldsALightMonsterFromEffects) {
  // The two runs differ in the knight's Attribute and nothing else, so the protection has to come
  // from LIGHT.
  for (Attribute attribute : {ATTRIBUTE_LIGHT, ATTRIBUTE_DARK}) {
    Board board;
    Card knight =
        board.Place(me, LOCATION_MZONE, {.setcodes = {SET_NOBLE_KNIGHT}, .attribute = attribute});
    Card shield = board.Place(me, LOCATION_HAND, kSelfEquip);
    board.Activate(shield, 0).Choose({knight}).Resolve();
    if (attribute == ATTRIBUTE_LIGHT) {
      // The opponent does the destroying, but the question whether to give up the equip goes to
      // its own player, hence By(me) before Yes.
      board.Destroy(opponent, knight).By(me).Yes().Resolve();
      EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE));
      EXPECT_TRUE(shield.IsLocation(LOCATION_GRAVE));
    } else {
      // No answer is scripted here, because for a DARK knight no replacement is offered.
      board.Destroy(opponent, knight).Resolve();
      EXPECT_TRUE(knight.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(NobleKnight, TheSelfEquipperDestroysWhatADarkMonsterBattles) {
  Board board;
  Card knight = board.Place(me, LOCATION_MZONE, kDarkKnight);
  Card equip = board.Place(me, LOCATION_HAND, kSelfEquip);
  board.Activate(equip).Choose({knight}).Resolve();
  // 3000 ATK is far above the knight's 1300, so the knight would lose this battle. That it
  // survives shows that the trigger destroys the monster before damage is worked out.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.ToBattlePhase().Resolve();
  board.Attack(knight, theirs).Trigger(equip).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE));
}

// The equip goes only after the opposing monster was destroyed: not when that monster came back a
// new card out of the battle while the trigger waited, nor when it could not be destroyed.
TEST(NobleKnight, TheSelfEquipperStaysWhenTheOpposingMonsterIsNotDestroyed) {
  enum Way { kBanishedAndReturned, kIndestructible };
  for (Way way : {kBanishedAndReturned, kIndestructible}) {
    SCOPED_TRACE(way);
    Board board;
    Card knight = board.Place(me, LOCATION_MZONE, kDarkKnight);
    Card equip = board.Place(me, LOCATION_HAND, kSelfEquip);
    board.Activate(equip).Choose({knight}).Resolve();
    // With 0 ATK it cannot destroy the knight, so the knight and its equip are still there to be
    // checked whatever the battle does.
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    // Protection from battle is needed as well: the battle goes on after the trigger has resolved,
    // and 1300 against 0 would destroy the monster there.
    if (way == kIndestructible) board.Affect(theirs, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.ToBattlePhase().Resolve();
    board.Attack(knight, theirs)
        .Trigger(equip)
        .Meanwhile([&] {
          if (way == kBanishedAndReturned) {
            // Away and back in one step, it is on the field again when the trigger resolves, yet
            // it no longer counts as the monster in the battle. A check of its location alone
            // would take it for the same one.
            Duel::Remove(theirs, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(theirs);
          } else {
            // Given only once the trigger is waiting, so that the trigger is already on the chain
            // when destruction by effect becomes impossible.
            board.Affect(theirs, EFFECT_INDESTRUCTABLE_EFFECT, 1);
          }
        })
        .Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(equip.GetEquipTarget(), knight);
  }
}

TEST(NobleKnight, TheFireSenderMillsAndGuardsAWarrior) {
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kFireSender);
  board.Place(me, LOCATION_DECK, kFireSender);
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_DRAGON});
  Card fire = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE});
  Card arms = board.Place(me, LOCATION_DECK, kHealing);
  // The Deck holds two cards that must not be offered: another copy of the sender itself, and a
  // FIRE monster that is a Dragon and not a Warrior. A FIRE Warrior and a Noble Arms both qualify.
  board.Summon(sender).Trigger(sender).Offering({fire, arms}).Choose({fire}).Resolve();
  EXPECT_TRUE(fire.IsLocation(LOCATION_GRAVE));

  Card grave = board.Place(me, LOCATION_GRAVE, kFireSender);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  // This is a second copy, placed in the Graveyard, so its effect there is tried apart from the
  // first one's trigger. Both Warriors on the field may take it and the Dragon may not.
  board.Activate(grave).Offering({sender, warrior}).Choose({warrior}).Resolve();
  EXPECT_EQ(grave.GetEquipTarget(), warrior);
  // The warrior survives with no question answered, so this protection applies by itself, unlike
  // the self-equipper's, which asks.
  board.Destroy(opponent, warrior).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_MZONE));
  // The sender could have been chosen a moment ago, but once equipped the card accepts only the
  // monster it was equipped to.
  EXPECT_FALSE(grave.CheckEquipTarget(sender));
}

TEST(NobleKnight, TheMoverMovesAnEquipOnceWhileItStays) {
  Board board;
  Card mover = board.Place(me, LOCATION_HAND, kMover);
  Card arms = board.Place(me, LOCATION_DECK, kHealing);
  // Belongs to the Noble Arms but is no Equip Spell, so it has to be missing from the offer.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_NOBLE_ARMS}});
  board.Summon(mover).Trigger(mover).Offering({arms}).Resolve();
  EXPECT_TRUE(arms.IsLocation(LOCATION_GRAVE));

  Card holder = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card equip = board.Equip(board.Place(opponent, LOCATION_SZONE, kDecaying), holder);
  board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  // Two separate choices: first the equip to move, then the monster to receive it. The equip and
  // its holder are both the opponent's, which shows that the effect reaches across the field.
  board.Activate(mover).Choose({equip}).Choose({mover}).Resolve();
  EXPECT_EQ(equip.GetEquipTarget(), mover);
  // Two turn ends bring the turn back to the same player. A limit per turn would be over by now,
  // so the refusal means that the use is counted for as long as the monster stays face-up.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(mover));
}

// ---- Monsters that use the equips

TEST(NobleKnight, TheNormalKnightIsANormalMonsterUntilArmed) {
  Board board;
  Card knight = board.Place(me, LOCATION_MZONE, kNormalKnight);
  EXPECT_TRUE(knight.IsType(TYPE_NORMAL) && !knight.IsType(TYPE_EFFECT));
  // Only on the field does it pass for a Normal Monster; in the hand it is an Effect Monster.
  Card in_hand = board.Place(me, LOCATION_HAND, kNormalKnight);
  EXPECT_TRUE(in_hand.IsType(TYPE_EFFECT));
  Card back = board.Place(me, LOCATION_GRAVE, kKnight);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_NOBLE_KNIGHT}});
  // There is already a knight to recover, so it is the missing equip that leaves it without an
  // effect to use.
  EXPECT_FALSE(board.CanActivate(knight));
  Card arms = board.Equip(board.Place(me, LOCATION_SZONE, kHealing), knight);
  EXPECT_TRUE(knight.IsType(TYPE_EFFECT) && !knight.IsType(TYPE_NORMAL));
  // The Spell in the Graveyard carries the knights' name but is no monster, so it is not offered.
  // The arms are destroyed by the effect, and their own return is declined; otherwise the knight
  // could be armed again and the check for a Normal Monster below would fail.
  board.Activate(knight).Offering({back}).Choose({back}).Decline(arms).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(arms.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(knight.IsType(TYPE_NORMAL));
  // Armed again, it is still spent for the turn.
  board.Equip(board.Place(me, LOCATION_SZONE, kDecaying), knight);
  // Puts a target back in the Graveyard, since the first one went to the hand.
  board.Place(me, LOCATION_GRAVE, kKnight);
  EXPECT_FALSE(board.CanActivate(knight));
}

TEST(NobleKnight, TheNegatorTradesANobleArmsForTheOpponentsCard) {
  Board board;
  Card negator = board.Place(me, LOCATION_HAND, kNegator);
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card arms = board.Equip(board.Place(me, LOCATION_SZONE, kHealing), knight);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  // The effect that Do starts is empty: it only gives the opponent something to chain the trap to.
  // The trap becomes the second link and the negator the third, so the negator resolves first and
  // the 500 life points are never gained.
  board.Do(me, [](const Call&) {}).Respond(trap).Respond(negator).Decline(arms).Resolve();
  EXPECT_TRUE(arms.IsLocation(LOCATION_GRAVE));
  // The negator was used from the hand and is spent too, whatever becomes of the trap.
  EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);

  // A second copy is not offered this turn.
  Card second = board.Place(me, LOCATION_HAND, kNegator);
  // kHealing was destroyed above, so new arms are equipped: the second copy would have something
  // to give up, and only the limit per turn keeps it back.
  board.Equip(board.Place(me, LOCATION_SZONE, kDecaying), knight);
  Card again = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Do(me, [](const Call&) {}).Respond(again).NeverOffering(second).Resolve();
  // With nobody to negate it, the same kind of trap now gains its 500.
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

// The card whose activation it negates is sent to the Graveyard only while it is still where it
// activated: sent to the hand, or banished and returned a new card, while the negation waits, it
// stays where it went.
TEST(NobleKnight, TheNegatorSendsOnlyTheNegatedCardThatStayed) {
  // A row pairs something that happens to the trap while the negation waits with the place where
  // the trap must be found afterwards. Its what names the row in a failure message and its befalls
  // carries the event out.
  struct Case {
    WhileItWaits meanwhile;
    Location ends_in;
  };
  // The row left alone is the yardstick: it shows that the negator does send the trap away,
  // without which the other two rows would prove little.
  for (Case row : {Case{kLeftAlone, LOCATION_GRAVE},
                   {kSentToTheHand, LOCATION_HAND},
                   {kBanishedAndReturned, LOCATION_SZONE}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board;
    Card negator = board.Place(me, LOCATION_HAND, kNegator);
    Card knight = board.Place(me, LOCATION_MZONE, kKnight);
    Card arms = board.Equip(board.Place(me, LOCATION_SZONE, kHealing), knight);
    // It has to be a Continuous Trap. A Normal Trap goes to the Graveyard by itself after its
    // chain, which would hide whether the negator sent it.
    Card trap = ContinuousTrapThatRecovers(board, opponent, 500);
    board.Do(me, [](const Call&) {})
        .Respond(trap)
        .Respond(negator)
        .Meanwhile([&] { row.meanwhile.befalls(trap); })
        .Decline(arms)
        .Resolve();
    // Holds in every row: the activation stays negated even when the card has moved away, and only
    // the sending depends on where it is.
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(trap.IsLocation(row.ends_in));
  }
}

// The player picks which Noble Arms is destroyed.
TEST(NobleKnight, TheNegatorsPlayerPicksTheNobleArms) {
  Board board;
  Card negator = board.Place(me, LOCATION_HAND, kNegator);
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card first = board.Equip(board.Place(me, LOCATION_SZONE, kHealing), knight);
  Card second = board.Equip(board.Place(me, LOCATION_SZONE, kDecaying), knight);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  // The arms equipped last are picked, so an effect that simply took the first would be caught.
  board.Do(me, [](const Call&) {})
      .Respond(trap)
      .Respond(negator)
      .Choose({second})
      .Decline(second)
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(first.GetEquipTarget(), knight);
}

// ---- Other monsters

TEST(NobleKnight, TheTunerRevivesANormalKnightAndLowersALevelFive) {
  Board board;
  Card tuner = board.Place(me, LOCATION_HAND, kTuner);
  Card normal = board.Place(me, LOCATION_GRAVE,
                            {.type = TYPE_MONSTER | TYPE_NORMAL, .setcodes = {SET_NOBLE_KNIGHT}});
  board.Place(me, LOCATION_GRAVE,
              {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_NOBLE_KNIGHT}});
  // Both cards in the Graveyard are knights and differ only in being Normal or Effect Monsters;
  // the Effect Monster is not offered.
  board.Summon(tuner).Trigger(tuner).Offering({normal}).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));

  Card again = board.Place(me, LOCATION_GRAVE, kTuner);
  Card five = board.Place(me, LOCATION_MZONE, kKnight5);
  board.Place(me, LOCATION_MZONE, kKnight);
  // The Level 4 knight is not offered, only the Level 5 one. Four monsters already stand on the
  // field, so the tuner takes the fifth and last zone as it comes back.
  board.Activate(again).Offering({five}).Resolve();
  EXPECT_EQ(five.GetLevel(), 4);
  EXPECT_TRUE(again.IsLocation(LOCATION_MZONE));
}

// The summon hangs on the lowering: when the knight is face-down at resolution its Level stays at
// 5, and the tuner does not leave the Graveyard.
TEST(NobleKnight, TheTunerStaysWhenItsLevelFiveTurnedFaceDown) {
  Board board;
  Card tuner = board.Place(me, LOCATION_GRAVE, kTuner);
  Card five = board.Place(me, LOCATION_MZONE, kKnight5);
  board.Activate(tuner)
      .Meanwhile([&] { Duel::ChangePosition(five, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(five.GetLevel(), 5);
}

TEST(NobleKnight, TheTunerServesOnlyAWarriorsSynchroAndIsBanished) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card dragon =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_SYNCHRO, .race = RACE_DRAGON});
  Card warrior = board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_SYNCHRO});
  EXPECT_FALSE(tuner.IsCanBeSynchroMaterial(dragon));
  EXPECT_TRUE(tuner.IsCanBeSynchroMaterial(warrior));
  // No Synchro Summon is played here. The reason flags alone make the sending count as use for
  // one, and that is what turns it into a banishment.
  Duel::SendtoGrave(tuner, REASON_SYNCHRO | REASON_MATERIAL);
  EXPECT_TRUE(tuner.IsLocation(LOCATION_REMOVED));
}

TEST(NobleKnight, TheDefenderComesOutBesideALightNormalMonster) {
  // The second and third rows each change one trait of the first, the Attribute and then the kind
  // of monster, so both conditions are shown to be needed.
  for (auto [plain, offered] :
       {std::pair(Plain{.type = TYPE_MONSTER | TYPE_NORMAL, .attribute = ATTRIBUTE_LIGHT}, true),
        {Plain{.type = TYPE_MONSTER | TYPE_NORMAL, .attribute = ATTRIBUTE_DARK}, false},
        {Plain{.type = TYPE_MONSTER | TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT}, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, plain);
    Card defender = board.Place(me, LOCATION_HAND, kDefender);
    EXPECT_EQ(board.CanSpecialSummon(defender), offered);
    if (offered) {
      board.SpecialSummon(defender).Resolve();
      EXPECT_TRUE(defender.IsPosition(POS_FACEUP_DEFENSE));
    }
  }
}

// With both open, yes means the draw.
TEST(NobleKnight, TheSearcherAddsThePrologueOrDraws) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card prologue = board.Place(me, LOCATION_DECK, CARD_FAIRY_TALE_PROLOGUE);
  // No copy of the Prologue lies in the Graveyard, so the draw is not open and no question needs
  // an answer.
  board.Summon(searcher).Trigger(searcher).Resolve();
  EXPECT_TRUE(prologue.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(prologue, opponent));

  Board second;
  Card other = second.Place(me, LOCATION_HAND, kSearcher);
  // This copy opens the draw, while the one in the Deck keeps the search open, and so the player
  // is asked.
  second.Place(me, LOCATION_GRAVE, CARD_FAIRY_TALE_PROLOGUE);
  Card kept = second.Place(me, LOCATION_DECK, CARD_FAIRY_TALE_PROLOGUE);
  // Counted while the searcher is still in the hand: the summon takes one card out and the draw
  // brings one in, so the number must be the same at the end.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  second.Summon(other).Trigger(other).Yes().Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));  // drawn from the top
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
  Card again = second.Place(me, LOCATION_HAND, kSearcher);
  second.SummonByEffect(again).NeverOffering(again).Resolve();
}

TEST(NobleKnight, TheSearcherDrawsAttacksWhileAFieldZoneIsFilled) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  board.Place(me, LOCATION_MZONE, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The count before the Field Spell arrives: both monsters can be attacked, so the searcher draws
  // no attacks by itself.
  EXPECT_EQ(attacker.GetAttackableTarget().monsters.size(), 2u);
  // The opponent's Field Zone is enough, and so is a face-down card in it.
  board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD},
              {.position = POS_FACEDOWN});
  Group targets = attacker.GetAttackableTarget().monsters;
  EXPECT_TRUE(targets.size() == 1 && targets.IsContains(searcher));
}

TEST(NobleKnight, TheSearcherWeakensItsDestroyer) {
  // The opponent has to be the turn player to attack. The searcher loses the battle to 2000 ATK,
  // and the trigger then takes 500 from its destroyer.
  Board board({.turn_player = opponent});
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.ToBattlePhase().Resolve();
  board.Attack(attacker, searcher).Trigger(searcher).Resolve();
  EXPECT_EQ(attacker.GetAttack(), 1500);

  // A destroyer turned face-down before it resolves loses nothing, flipped or not.
  Board hidden({.turn_player = opponent});
  Card second = hidden.Place(me, LOCATION_MZONE, kSearcher);
  Card victor = hidden.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  hidden.ToBattlePhase().Resolve();
  hidden.Attack(victor, second)
      .Trigger(second)
      .Meanwhile([&] { Duel::ChangePosition(victor, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before its ATK is read, so a loss that had been recorded while it was
  // face-down would show now.
  hidden.ChangePosition(opponent, victor, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(victor.GetAttack(), 2000);
}

// The searcher is banished from the Graveyard before its trigger resolves, and so no longer knows
// what destroyed it: the destroyer that its destruction named still loses the ATK.
TEST(NobleKnight, TheSearcherThatMovedOnStillWeakensItsDestroyer) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.ToBattlePhase().Resolve();
  board.Attack(attacker, searcher)
      .Trigger(searcher)
      .Meanwhile([searcher] { Duel::Remove(searcher, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  // Checks the setting before the result: if the searcher still named its destroyer, the lower ATK
  // would not show that the destruction itself had kept that name.
  ASSERT_TRUE(searcher.IsLocation(LOCATION_REMOVED) && !searcher.GetReasonCard());
  EXPECT_EQ(attacker.GetAttack(), 1500);
}

TEST(NobleKnight, TheFallenKnightIsWeakerAttackingAndRecoversAWarrior) {
  Board board;
  Card fallen = board.Place(me, LOCATION_MZONE, kFallen);
  // 1600 DEF lies between the knight's two values. At its full 1800 ATK it would destroy this
  // monster; at 1800 - 300 = 1500, while it attacks, it cannot. Once the battle is over it reads
  // 1800 again.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1600, .defense = 1600},
                            {.position = POS_FACEUP_DEFENSE});
  board.ToBattlePhase().Resolve();
  board.Attack(fallen, theirs).Resolve();
  EXPECT_TRUE(theirs.IsOnField());  // 1500 against 1600
  EXPECT_EQ(fallen.GetAttack(), 1800);

  Card discarded = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card warrior = board.Place(me, LOCATION_GRAVE, Plain{});
  board.Place(me, LOCATION_GRAVE, {.level = 5});
  // The discard is paid first and is a Spell, so it cannot turn up among the Warriors offered. The
  // Fallen Knight is in the Graveyard by then and may be chosen itself, while the Level 5 Warrior
  // may not.
  board.Destroy(opponent, fallen)
      .Trigger(fallen)
      .Choose({discarded})
      .Offering({warrior, fallen})
      .Choose({warrior})
      .Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
}

// Banished and returned by the cost of its own trigger at the start of the Damage Step, the Fallen
// Knight is a new card and no attacker, though the battle still names it: it keeps its 1800 ATK for
// the rest of that Damage Step.
TEST(NobleKnight, TheFallenKnightThatCameBackANewCardLosesNothing) {
  Board board;
  Card fallen = board.Place(me, LOCATION_MZONE, kFallen);
  // Gives the knight a trigger whose cost moves it off the field and back. Being forced, it goes
  // off without a question, so the script below has no answer for it.
  board.MovesItselfOn(fallen, EVENT_BATTLE_START, BanishAndReturnItself, /*forced=*/true);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1600, .defense = 1600},
                            {.position = POS_FACEUP_DEFENSE});
  board.Attack(fallen, theirs)
      .Inspect([&] {
        // 1800 is also its ATK outside battle, so the reading counts only if this really is the
        // Damage Step with the knight back on the field. The ASSERT leaves the lambda at once when
        // it is not.
        ASSERT_TRUE(Duel::IsDamageStep() && fallen.IsLocation(LOCATION_MZONE));
        EXPECT_EQ(fallen.GetAttack(), 1800);
      })
      .Resolve();
}

// The recovered Warrior is shown to the opponent whether or not it could go to the hand.
TEST(NobleKnight, TheFallenKnightShowsTheWarriorItTriedToRecover) {
  Board board;
  Card fallen = board.Place(me, LOCATION_MZONE, kFallen);
  Card discarded = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card warrior = board.Place(me, LOCATION_GRAVE, Plain{});
  board.Destroy(opponent, fallen)
      .Trigger(fallen)
      .Choose({discarded})
      .Choose({warrior})
      .Meanwhile([&] { board.Affect(warrior, EFFECT_CANNOT_TO_HAND); })
      .Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.WasShown(warrior, opponent));
}

// ---- The Noble Arms

TEST(NobleKnight, TheDecayingArmsLosesTwoHundredEachOwnStandbyPhase) {
  Board board;
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card arms = board.Place(me, LOCATION_HAND, kDecaying);
  // Thirteen turns begin below, seven of the opponent's and six of the player's own, so 8 cards
  // each are enough for the draws.
  board.Fill(me, LOCATION_DECK, 8);
  board.Fill(opponent, LOCATION_DECK, 8);
  board.Activate(arms).Choose({knight}).Resolve();
  EXPECT_EQ(knight.GetAttack(), 2000);
  board.EndTurn().Resolve();  // the opponent's Standby Phase
  EXPECT_EQ(knight.GetAttack(), 2000);
  // The loss does not stop when the bonus is used up. The knight has 1000 ATK of its own, so after
  // five Standby Phases the arms add nothing, and after the sixth they take 200 away. The second
  // turn end in a round passes the opponent's Standby Phase; a loss there as well would make the
  // next reading 200 too low.
  for (int attack : {1800, 1600, 1400, 1200, 1000, 800}) {
    board.EndTurn().Resolve();
    EXPECT_EQ(knight.GetAttack(), attack);
    board.EndTurn().Resolve();
  }
  // Destroyed, it comes back to the knight at full strength.
  board.Destroy(opponent, arms).Trigger(arms).Resolve();
  EXPECT_EQ(arms.GetEquipTarget(), knight);
  // The six losses do not follow the arms through the Graveyard: 1000 and the full 1000 again, not
  // 800.
  EXPECT_EQ(knight.GetAttack(), 2000);
}

TEST(NobleKnight, TheHealingArmsIsUniqueAndReequipsOnlyAfterDestruction) {
  Board board;
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card arms = board.Place(me, LOCATION_HAND, kHealing);
  Card second = board.Place(me, LOCATION_HAND, kHealing);
  board.Activate(arms).Choose({knight}).Resolve();
  EXPECT_EQ(knight.GetAttack(), 1500);
  // The second copy has a monster to go to but cannot be activated while the first is face-up
  // under the same player.
  EXPECT_FALSE(board.CanActivate(second));
  // Its gain is aimed at its player through the link, though the effect targets no player.
  board.Activate(arms)
      .Inspect([] {
        EXPECT_FALSE(
            Duel::GetChainInfo(1).triggering_effect.IsHasProperty(EFFECT_FLAG_PLAYER_TARGET));
        // Inspect looks while the link is still waiting, so the 500 is the amount declared and not
        // yet gained; the life points are read after Resolve.
        EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_RECOVER)->param, 500);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);
  EXPECT_FALSE(board.CanActivate(arms));

  // Sent to the Graveyard without being destroyed, the arms must not offer to come back.
  board.SendToGrave(opponent, arms).NeverOffering(arms).Resolve();
  EXPECT_TRUE(arms.IsLocation(LOCATION_GRAVE));
}

TEST(NobleKnight, TheExchangeArmsGrowsAndSwapsItsWarrior) {
  Board board;
  Card warrior = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  Card exchange = board.Equip(board.Place(me, LOCATION_SZONE, kExchange), warrior);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, kHealing);
  board.Place(me, LOCATION_GRAVE, kDecaying);
  board.Place(opponent, LOCATION_GRAVE, kDecaying);
  // 200 for each of three cards on top of 1000. The face-down Equip Spell and the copy in the
  // opponent's Graveyard add nothing; counting either would give 1800.
  EXPECT_EQ(warrior.GetAttack(), 1600);  // itself and the two in the Graveyard
  EXPECT_EQ(warrior.GetDefense(), 1600);

  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .level = 3});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER});
  Card fresh = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE | ATTRIBUTE_WIND});
  // The Level 3 monster matches the equipped Warrior's Attribute but not its Level, and the WATER
  // one its Level but not its Attribute. The one offered is Level 4 and has FIRE as one of its two
  // Attributes.
  board.Activate(exchange).Offering({fresh}).Resolve();
  EXPECT_EQ(exchange.GetEquipTarget(), fresh);
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
  // Using the effect has a price that lasts: the player may not Special Summon this Dragon
  // afterwards.
  EXPECT_FALSE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON})));
}

// ---- The Field Spell

TEST(NobleKnight, TheFieldSearchesThenSummonsAKnightFromTheSpellZone) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card fire = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  // A FIRE Warrior gains 500 from the field: 1000 + 500.
  EXPECT_EQ(fire.GetAttack(), 1500);
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card equipped = board.Equip(board.Place(me, LOCATION_SZONE, kSelfEquip), knight);
  // The knight in the Spell & Trap Zone is already there, so only the search is lacking. The same
  // activation succeeds below once the search has set the flag on the field card.
  EXPECT_FALSE(board.CanActivate(field, 1));
  Card arms = board.Place(me, LOCATION_DECK, kHealing);
  board.Activate(field, 0).Offering({arms}).Resolve();
  EXPECT_TRUE(arms.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(me), 6800);
  EXPECT_TRUE(field.HasFlagEffect(kField));
  EXPECT_TRUE(equipped.IsFaceup() && equipped.IsLocation(LOCATION_SZONE));
  board.Activate(field, 1).Choose({equipped}).Resolve();
  EXPECT_TRUE(equipped.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON})));
}

// Turned face-down before its search resolves, it still searches but takes no flag: flipped face-up
// again, it cannot summon.
TEST(NobleKnight, TheFieldTurnedFaceDownSearchesWithoutItsFlag) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  // The equipped knight gives the second effect something to summon, so the refusal at the end
  // comes from the missing flag.
  board.Equip(board.Place(me, LOCATION_SZONE, kSelfEquip), knight);
  Card arms = board.Place(me, LOCATION_DECK, kHealing);
  // The offer comes after Meanwhile because the card to add is picked at resolution, when the
  // field is already face-down.
  board.Activate(field, 0)
      .Meanwhile([&] { Duel::ChangePosition(field, POS_FACEDOWN); })
      .Offering({arms})
      .Resolve();
  EXPECT_TRUE(arms.IsLocation(LOCATION_HAND));
  Duel::ChangePosition(field, POS_FACEUP);
  EXPECT_FALSE(board.CanActivate(field, 1));
}

// ---- The guarding Field Spell

// Once per turn, one face-up Equip card of any kind is destroyed in place of the knight.
TEST(NobleKnight, TheGuardFieldSpendsAnEquipCardInsteadOnce) {
  Board board;
  board.Place(me, LOCATION_FZONE, kGuardField);
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card equip =
      board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}), knight);
  Card spare =
      board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}), knight);
  // The replacement is optional and belongs to the knight's player: first the yes, then which of
  // the two Equip cards to give up.
  board.Destroy(opponent, knight).By(me).Yes().Choose({equip}).Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  // The spare is still equipped, so there would be a card to give up; the one use per turn is
  // gone, and no question is asked.
  board.Destroy(opponent, knight).Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(spare.IsOnField() && spare.GetEquipTarget());
}

TEST(NobleKnight, TheGuardFieldGivesWayToTheOtherFieldUntilAStandbyPhase) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kGuardField);
  Card other = board.Place(me, LOCATION_DECK, kOtherField);
  Card artorigus = board.Place(me, LOCATION_DECK, {.setcodes = {SET_ARTORIGUS}});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_NOBLE_KNIGHT}});
  board.Fill(me, LOCATION_DECK, 4);
  // Yes accepts the summon that may follow the exchange of fields. The Spell in the Graveyard
  // shares the knights' name but is no monster, so it is not offered.
  board.Activate(field).Yes().Offering({artorigus}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(other.IsLocation(LOCATION_FZONE));
  EXPECT_TRUE(artorigus.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  // A player has one Field Zone, so the returning field cannot share it and the other one has to
  // leave.
  EXPECT_FALSE(other.IsLocation(LOCATION_FZONE));
}

// A Standby Phase that is skipped does not bring it back: the next one that is played does.
TEST(NobleKnight, TheGuardFieldWaitsThroughASkippedStandbyPhase) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kGuardField);
  board.Place(me, LOCATION_DECK, kOtherField);
  board.Fill(me, LOCATION_DECK, 4);
  // No Yes is needed: neither the Deck nor the Graveyard holds a monster the follow-up could take.
  board.Activate(field).Resolve();
  // Skips the opponent's Standby Phase, the first after the activation. The field is therefore
  // still banished after one turn end and back after the second, when the player's own Standby
  // Phase is played.
  Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  board.EndTurn().Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
}

TEST(NobleKnight, TheGuardFieldStaysWithoutTheOtherField) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kGuardField);
  // Another Field Spell in the Deck does not do: the effect looks for one particular card, and
  // without it there is no activation.
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL | TYPE_FIELD});
  EXPECT_FALSE(board.CanActivate(field));
}

// ---- The revealing Spell

TEST(NobleKnight, TheRevealingSpellCallsAnInfernobleAndArmsIt) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReveal);
  Card arms = board.Place(me, LOCATION_HAND, kHealing);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
  Card infernoble = board.Place(me, LOCATION_DECK, {.setcodes = {SET_INFERNOBLE_KNIGHT}});
  board.Place(me, LOCATION_DECK, kKnight);
  // The arms are revealed first and only then is the monster chosen; the plain Noble Knight in the
  // Deck is not offered. Option 2 equips the revealed card to the monster just summoned, while
  // option 3 sends it to the Graveyard.
  board.Activate(spell)
      .Choose({arms})
      .Offering({infernoble})
      .Option(aux::Stringid(kReveal, 2))
      .Resolve();
  EXPECT_TRUE(board.WasShown(arms, opponent));
  EXPECT_TRUE(infernoble.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(arms.GetEquipTarget(), infernoble);
}

TEST(NobleKnight, TheRevealingSpellEquipsAKnightToTheInfernobleFromTheGraveyard) {
  for (Location from : {LOCATION_DECK, LOCATION_HAND}) {
    SCOPED_TRACE(from);
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kReveal);
    Card charles = board.Place(me, LOCATION_MZONE, CARD_INFERNOBLE_CHARLES);
    Card knight = board.Place(me, from, kKnight);
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_NOBLE_ARMS}});
    Card watcher = board.PlaceTargetWatcher(opponent);
    // Read beforehand because the card has its own ATK and not Plain's 1000; the check below is on
    // the difference of 500.
    int attack = charles.GetAttack();
    // By(me) hands the answers back after the opponent's response, so the knight is chosen by the
    // spell's player. The monster in the Deck that belongs only to the Noble Arms is not offered.
    board.Activate(spell).Choose({charles}).Respond(watcher).By(me).Offering({knight}).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
    EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(knight.GetEquipTarget(), charles);
    EXPECT_EQ(charles.GetAttack(), attack + 500);
    // Equipped this way, the knight will not go to another Noble Knight: it is bound to the
    // monster it was given to.
    EXPECT_FALSE(knight.CheckEquipTarget(board.Place(me, LOCATION_MZONE, kKnight)));
  }
}

// Activated from the hand, it will take a zone itself: with one zone free, the revealed card must
// be able to go to the Graveyard, for the equip has no zone left.
TEST(NobleKnight, TheRevealingSpellFromTheHandCountsNoZoneOfItsOwn) {
  for (int free : {1, 2}) {
    SCOPED_TRACE(free);
    Board board;
    board.Fill(me, LOCATION_SZONE, 5 - free, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
    Card spell = board.Place(me, LOCATION_HAND, kReveal);
    Card arms = board.Place(me, LOCATION_HAND, kHealing);
    // Closes the way to the Graveyard, so the activation depends on the equip alone. With one zone
    // free the spell fills it and nothing is left for the arms; with two, one remains.
    board.Affect(arms, EFFECT_CANNOT_TO_GRAVE);
    board.Place(me, LOCATION_HAND, {.setcodes = {SET_INFERNOBLE_KNIGHT}});
    EXPECT_EQ(board.CanActivate(spell), free == 2);
  }
}

// Each of its effects is once per turn by its name: a second copy is refused.
TEST(NobleKnight, TheRevealingSpellsEffectsAreOncePerTurnByName) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReveal);
  Card second = board.Place(me, LOCATION_HAND, kReveal);
  Card arms = board.Place(me, LOCATION_HAND, kHealing);
  // This card and the second Infernoble in the Deck are left over after the first use, so the
  // second copy is not refused for want of something to reveal or summon.
  board.Place(me, LOCATION_HAND, kDecaying);
  Card infernoble = board.Place(me, LOCATION_DECK, {.setcodes = {SET_INFERNOBLE_KNIGHT}});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_INFERNOBLE_KNIGHT}});
  board.Activate(spell)
      .Choose({arms})
      .Choose({infernoble})
      .Option(aux::Stringid(kReveal, 3))
      .Resolve();
  EXPECT_TRUE(arms.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(second));

  Card charles = board.Place(me, LOCATION_MZONE, CARD_INFERNOBLE_CHARLES);
  Card other = board.Place(me, LOCATION_GRAVE, kReveal);
  board.Fill(me, LOCATION_DECK, 2, kKnight);
  // The next activation uses this very card from the Graveyard. Its effect in the hand was used
  // this turn, so the two effects have to be counted apart.
  ASSERT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  board.Activate(spell).Choose({charles}).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(other));
}

TEST(NobleKnight, TheRevealingSpellEquipsNothingToAFaceDownInfernoble) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kReveal);
  Card charles = board.Place(me, LOCATION_MZONE, CARD_INFERNOBLE_CHARLES);
  Card knight = board.Place(me, LOCATION_DECK, kKnight);
  board.Activate(spell)
      .Choose({charles})
      .Meanwhile([&] { Duel::ChangePosition(charles, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The spell is banished even though nothing was equipped: that was paid with the activation, and
  // the failure does not give it back.
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(knight.IsLocation(LOCATION_DECK));

  // Nor, without asking for a knight, when the Spell & Trap Zones fill up before it resolves.
  Board full;
  Card again = full.Place(me, LOCATION_GRAVE, kReveal);
  Card infernoble = full.Place(me, LOCATION_MZONE, CARD_INFERNOBLE_CHARLES);
  // Two knights, so that picking one would need an answer. The script gives none, which makes an
  // unwanted question show.
  Group knights = full.Fill(me, LOCATION_DECK, 2, kKnight);
  full.Activate(again)
      .Choose({infernoble})
      .Meanwhile([&] {
        full.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
      })
      .Resolve();
  EXPECT_FALSE(knights.IsExists([](Card c) { return !c.IsLocation(LOCATION_DECK); }));
}

// What is searched, sent, summoned or equipped from the hand, Deck or Graveyard is chosen at
// resolution and declared for no player: here the cards are the opponent's.
void ExpectForNoPlayer(Category category, Location places, bool possible = false) {
  std::optional<OperationInfo> info =
      possible ? Duel::GetPossibleOperationInfo(1, category) : Duel::GetOperationInfo(1, category);
  // Leaves this helper when nothing was declared, before info is used; the test that called it
  // goes on.
  ASSERT_TRUE(info.has_value());
  // PLAYER_0 stands for no player here. The cards belong to the opponent in these tests, so a link
  // that named their owner would give another value. The tuple compares count, player and places
  // at once, and places must match as a whole.
  EXPECT_EQ(std::tuple(info->count, info->player, info->places()), std::tuple(1, PLAYER_0, places));
}

TEST(NobleKnight, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    // The blocks keep the boards apart: one is gone before the next is built. Inspect stands
    // before the choices made at resolution, so it sees the link as it was declared. This search
    // is declared as possible only, since the same trigger may draw instead.
    Board board({.turn_player = opponent});
    Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
    board.Place(opponent, LOCATION_DECK, CARD_FAIRY_TALE_PROLOGUE);
    board.Summon(searcher)
        .Trigger(searcher)
        .Inspect([] { ExpectForNoPlayer(CATEGORY_TOHAND, LOCATION_DECK, true); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card mover = board.Place(opponent, LOCATION_HAND, kMover);
    board.Place(opponent, LOCATION_DECK, kHealing);
    board.Summon(mover)
        .Trigger(mover)
        .Inspect([] { ExpectForNoPlayer(CATEGORY_TOGRAVE, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card warrior = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
    Card exchange = board.Equip(board.Place(opponent, LOCATION_SZONE, kExchange), warrior);
    board.Place(opponent, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE | ATTRIBUTE_WIND});
    board.Activate(exchange)
        .Inspect([] { ExpectForNoPlayer(CATEGORY_SPECIAL_SUMMON, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_FZONE, kField);
    board.Place(opponent, LOCATION_DECK, kHealing);
    board.Activate(field, 0)
        .Inspect([] { ExpectForNoPlayer(CATEGORY_TOHAND, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_FZONE, kGuardField);
    board.Place(opponent, LOCATION_DECK, kOtherField);
    board.Activate(field)
        .Inspect([] {
          // Both are declared although no card here fits either one: the Deck holds only the other
          // Field Spell. What may follow is announced by place, without looking whether it can
          // happen.
          ExpectForNoPlayer(CATEGORY_SPECIAL_SUMMON, LOCATION_DECK | LOCATION_GRAVE, true);
          ExpectForNoPlayer(CATEGORY_TOHAND, LOCATION_DECK | LOCATION_GRAVE, true);
        })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kReveal);
    Card arms = board.Place(opponent, LOCATION_HAND, kHealing);
    board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_INFERNOBLE_KNIGHT}});
    board.Activate(spell)
        .Inspect([] {
          // The summon is declared as certain. Of the equip and the sending only one will happen,
          // depending on the option picked at resolution, so both are declared as possible.
          ExpectForNoPlayer(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_DECK);
          ExpectForNoPlayer(CATEGORY_EQUIP, LOCATION_HAND, true);
          ExpectForNoPlayer(CATEGORY_TOGRAVE, LOCATION_HAND, true);
        })
        .Choose({arms})
        .ChooseAny()
        .Option(aux::Stringid(kReveal, 2))
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_GRAVE, kReveal);
  Card charles = board.Place(opponent, LOCATION_MZONE, CARD_INFERNOBLE_CHARLES);
  board.Place(opponent, LOCATION_DECK, kKnight);
  // The monster to equip is a target and is chosen with the activation, hence before Inspect; the
  // knight is chosen at resolution, hence after it.
  board.Activate(spell)
      .Choose({charles})
      .Inspect([] { ExpectForNoPlayer(CATEGORY_EQUIP, LOCATION_HAND | LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
