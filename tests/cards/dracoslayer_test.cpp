/*
 * Plays Pendulum-related card effects on a simulated duel field and checks where the cards end up.
 * A test builds a Board, fills zones with Place or Fill, then asks whether an effect can be used
 * or scripts a play: the answers are chained in the order the prompts come, By switches the player
 * who answers, and Resolve ends the script. The asserts then read the Card handles, which follow
 * their cards from zone to zone. Where a second use must be refused, spare cards stay behind so
 * that the refusal cannot be put down to a missing target.
 */
#include "board.h"

namespace {

constexpr Passcode kDinomist = 1580833;
constexpr Passcode kReveal = 14733538;
constexpr Passcode kSynchro = 18239909;
constexpr Passcode kFusion = 22638495;
constexpr Passcode kSlayer = 28720123;

// The reveal Spell and the Fusion's revival want the archetype code and the Pendulum type
// together, so their tests also place a card with the code but without the type, which must be
// refused.
const Plain kSlayerPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM,
                               .setcodes = {SET_DRACOSLAYER},
                               .race = RACE_DRAGON,
                               .scale = 4};
const Plain kOverlordPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM,
                                 .setcodes = {SET_DRACOVERLORD},
                                 .race = RACE_DRAGON,
                                 .scale = 5};
const Plain kDinomistPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM,
                                 .setcodes = {SET_DINOMIST},
                                 .race = RACE_DINOSAUR,
                                 .scale = 2};
// With no archetype code it passes where any Pendulum card will do, as for the Synchro's
// destruction, and fails where an archetype is asked for, as for the partner of the kSlayer scale.
const Plain kPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 3};
const Plain kContinuous = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
constexpr SummonOptions kPlainly = {.ignore_conditions = true, .ignore_revive_limit = true};

// ---- The Spell that reveals a pair

TEST(Dracoslayer, TheRevealSpellKeepsTheOnlyFreePendulumZoneUnlessItCanSummon) {
  for (bool room : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kReveal);
    // Sequences 1 to 3 and the Pendulum Zone at sequence 1 are taken, so the one free Spell & Trap
    // Zone is also the last Pendulum Zone. The Spell must sit there itself while it resolves,
    // which leaves no zone to place a revealed card in.
    board.Place(me, LOCATION_PZONE, kPendulum, {.sequence = 1});
    for (int sequence : {1, 2, 3})
      board.Place(me, LOCATION_SZONE, kContinuous, {.sequence = sequence});
    // Summoning is the one outcome left, so the answer hangs on the Monster Zones: with five free
    // the Spell can be activated, with five filled it cannot.
    if (!room) board.Fill(me, LOCATION_MZONE, 5);
    board.Place(me, LOCATION_DECK, kSlayerPendulum);
    board.Place(me, LOCATION_DECK, kOverlordPendulum);
    EXPECT_EQ(board.CanActivate(spell), room) << room;
  }
}

TEST(Dracoslayer, TheOpponentPicksWhichRevealedCardComesAndTheOtherGoesFaceUpToTheExtraDeck) {
  struct Row {
    bool pick_slayer;
    bool place;
  };
  // The first row has the opponent pick the slayer and the player place it; in the second the
  // overlord is picked and summoned. The unpicked card goes to the Extra Deck both times.
  for (Row row : {Row{true, true}, {false, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kReveal);
    Card slayer = board.Place(me, LOCATION_DECK, kSlayerPendulum);
    Card overlord = board.Place(me, LOCATION_DECK, kOverlordPendulum);
    // A second pair stays in the Deck after the first Spell resolves, so the refusal of another
    // copy at the end of the loop comes from the limit per turn and not from a missing kind.
    board.Place(me, LOCATION_DECK, kSlayerPendulum);
    board.Place(me, LOCATION_DECK, kOverlordPendulum);
    Card picked = row.pick_slayer ? slayer : overlord;
    Card other = row.pick_slayer ? overlord : slayer;
    // The player first picks one card of each kind, the opponent then picks one of those two, and
    // the question of placing or summoning goes back to the player. Without the By calls the wrong
    // player would be answering.
    Play play = board.Activate(spell)
                    .Choose({slayer})
                    .Choose({overlord})
                    .By(opponent)
                    .Choose({picked})
                    .By(me);
    (row.place ? play.Yes() : play.No()).Resolve();
    EXPECT_TRUE(picked.IsLocation(row.place ? LOCATION_PZONE : LOCATION_MZONE));
    EXPECT_TRUE(other.IsLocation(LOCATION_EXTRA) && other.IsFaceup());
    EXPECT_TRUE(board.WasShown(slayer, opponent) && board.WasShown(overlord, opponent));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kReveal)));
  }
}

TEST(Dracoslayer, TheRevealSpellPlacesWithoutRoomAndSummonsWithoutAPendulumZone) {
  // With the Monster Zones full the picked card can only be placed; with both Pendulum Zones taken
  // it can only be summoned. One outcome is open in each pass, so the script holds neither Yes nor
  // No.
  for (bool zone : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kReveal);
    if (zone) {
      board.Fill(me, LOCATION_MZONE, 5);
    } else {
      board.Place(me, LOCATION_PZONE, kPendulum, {.sequence = 0});
      board.Place(me, LOCATION_PZONE, kPendulum, {.sequence = 1});
    }
    Card slayer = board.Place(me, LOCATION_DECK, kSlayerPendulum);
    board.Place(me, LOCATION_DECK, kOverlordPendulum);
    board.Activate(spell).By(opponent).Choose({slayer}).Resolve();
    EXPECT_TRUE(slayer.IsLocation(zone ? LOCATION_PZONE : LOCATION_MZONE));
  }
}

TEST(Dracoslayer, TheRevealSpellNeedsBothKinds) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReveal);
  board.Place(me, LOCATION_DECK, kSlayerPendulum);
  // It has the right archetype but is no Pendulum Monster, so it does not complete the pair.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_DRACOVERLORD}});
  EXPECT_FALSE(board.CanActivate(spell));
}

// ---- The Synchro Monster

TEST(Dracoslayer, TheSynchroDestroysAPendulumCardThenShufflesAnyCardAway) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card pendulum = board.Place(opponent, LOCATION_PZONE, kPendulum, {.sequence = 0});
  // This second Pendulum card makes the first pick a real choice, and it is still there after the
  // effect resolves, so the last assert sees the limit per turn at work.
  board.Place(opponent, LOCATION_PZONE, kPendulum, {.sequence = 1});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card shuffled = board.Place(opponent, LOCATION_SZONE, kContinuous);
  // The first pick is the Pendulum card to destroy, the second the card to shuffle. The second
  // need not be a Pendulum card: a Continuous Spell is taken here.
  board.Activate(synchro, 0).Choose({pendulum}).Choose({shuffled}).Resolve();
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(kSynchro, 0)));
  // A Pendulum card destroyed on the field goes face-up to the Extra Deck instead of the
  // Graveyard.
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(shuffled.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.CanActivate(synchro, 0));
}

TEST(Dracoslayer, TheSynchroTargetsOnlyFaceUpPendulumCards) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  // Each of the two monsters misses one half of the condition: this one is a Pendulum Monster but
  // face-down, the next is no Pendulum Monster.
  board.Place(opponent, LOCATION_MZONE, kPendulum, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(synchro, 0));
}

TEST(Dracoslayer, TheSynchroSummonsADracoslayerInDefenseThatCannotBeSynchroMaterial) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  // Tried first with a card of the wrong archetype alone in the Deck: the effect must be refused
  // before a proper target is added.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_DRACOVERLORD}});
  EXPECT_FALSE(board.CanActivate(synchro, 1));
  Card slayer = board.Place(me, LOCATION_DECK, kSlayerPendulum);
  // One copy is summoned and this one remains, so the second use still has a target and is refused
  // for the turn's limit.
  board.Place(me, LOCATION_DECK, kSlayerPendulum);
  board.Activate(synchro, 1).Choose({slayer}).Resolve();
  EXPECT_TRUE(slayer.IsLocation(LOCATION_MZONE) && slayer.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(slayer.IsControler(me));
  EXPECT_FALSE(slayer.IsCanBeSynchroMaterial());
  EXPECT_FALSE(board.CanActivate(synchro, 1));
}

// ---- The Fusion Monster

TEST(Dracoslayer, TheFusionComesOnlyByTributingItsMaterials) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  EXPECT_FALSE(board.CanSpecialSummon(fusion));
  Card slayer = board.Place(me, LOCATION_MZONE, kSlayerPendulum);
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  // An extra monster that is no Pendulum Monster, and so not one of the two to be tributed.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Both materials are on the field by now, yet a Fusion Summon is still ruled out; the Fusion's
  // own procedure in the next statement is what brings it out.
  EXPECT_FALSE(fusion.IsCanBeSpecialSummoned(Effect(), me, {.type = SUMMON_TYPE_FUSION}));
  board.SpecialSummon(fusion).Choose({slayer, pendulum}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(slayer.IsReason(REASON_RELEASE) && pendulum.IsReason(REASON_RELEASE));
}

TEST(Dracoslayer, TheFusionRevivesADracoslayerPendulumThatCannotBeFusionMaterial) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_DRACOSLAYER}});
  EXPECT_FALSE(board.CanActivate(fusion));
  Card slayer = board.Place(me, LOCATION_GRAVE, kSlayerPendulum);
  // The revival looks in the hand as well as the Graveyard. This copy makes the pick a choice of
  // two, and it remains as a target when the second activation is refused.
  board.Place(me, LOCATION_HAND, kSlayerPendulum);
  board.Fill(opponent, LOCATION_MZONE, 5);  // only the player's own room counts
  board.Activate(fusion).Choose({slayer}).Resolve();
  EXPECT_TRUE(slayer.IsLocation(LOCATION_MZONE) && slayer.IsControler(me));
  EXPECT_FALSE(slayer.IsCanBeFusionMaterial());
  EXPECT_FALSE(board.CanActivate(fusion));
}

TEST(Dracoslayer, TheFusionShieldsItsControllersPendulumsFromBattleAndTheOpponentsEffects) {
  struct Row {
    Player destroyer;
    bool survives;
  };
  // The same three cards are destroyed as one group in both rows. When the opponent destroys them,
  // the player's monster and scale stay; when the player does, they leave.
  for (Row row : {Row{opponent, true}, {me, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kFusion);
    Card monster = board.Place(me, LOCATION_MZONE, kPendulum);
    Card scale = board.Place(me, LOCATION_PZONE, kPendulum, {.sequence = 0});
    // The opponent's own Pendulum Monster falls in both rows, since the shield covers the cards of
    // the Fusion's controller alone.
    Card theirs = board.Place(opponent, LOCATION_MZONE, kPendulum);
    board.Destroy(row.destroyer, Group(std::vector<Card>{monster, scale, theirs})).Resolve();
    EXPECT_EQ(monster.IsLocation(LOCATION_MZONE), row.survives);
    EXPECT_EQ(scale.IsLocation(LOCATION_PZONE), row.survives);
    EXPECT_FALSE(theirs.IsLocation(LOCATION_MZONE));
  }
  // Battle is checked apart from effects. The opponent must be the turn player here to be able to
  // declare the attack.
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kFusion);
  Card monster = board.Place(me, LOCATION_MZONE, kPendulum);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

// ---- The Dinomist Pendulum Monster

TEST(Dracoslayer, TheDinomistScaleDiesForADinomistCardThatTheOpponentDestroys) {
  struct Row {
    Player destroyer;
    bool asked;
  };
  // When the opponent destroys the monster, its owner is asked, says yes, and the scale is
  // destroyed in its place. When the owner destroys it, no question comes, the monster goes and
  // the scale stays.
  for (Row row : {Row{opponent, true}, {me, false}}) {
    Board board;
    Card scale = board.Place(me, LOCATION_PZONE, kDinomist, {.sequence = 0});
    Card monster = board.Place(me, LOCATION_MZONE, kDinomistPendulum);
    if (row.asked) {
      board.Destroy(row.destroyer, monster).By(me).Yes().Resolve();
    } else {
      board.Destroy(row.destroyer, monster).Resolve();
    }
    EXPECT_EQ(monster.IsLocation(LOCATION_MZONE), row.asked);
    EXPECT_EQ(scale.IsLocation(LOCATION_PZONE), !row.asked);
  }
}

TEST(Dracoslayer, TheDinomistScaleSavesNoOtherArchetypeNorItself) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kDinomist, {.sequence = 0});
  // A Dracoslayer goes down together with the scale. Neither is a card the scale can save, so the
  // script has no question to answer and both leave the field.
  Card monster = board.Place(me, LOCATION_MZONE, kSlayerPendulum);
  board.Destroy(opponent, Group(std::vector<Card>{scale, monster})).Resolve();
  EXPECT_FALSE(scale.IsOnField() || monster.IsOnField());
}

TEST(Dracoslayer, TheDinomistDestroysBothBattlersAfterAnotherPendulumBattles) {
  struct Row {
    bool pendulum;
    bool itself;
    bool offered;
  };
  // Three attackers: another Pendulum Monster, which lets the Dinomist trigger; a monster that is
  // no Pendulum Monster; and the Dinomist itself, which does not count as another one.
  for (Row row : {Row{true, false, true}, {false, false, false}, {true, true, false}}) {
    Board board;
    Card dinomist = board.Place(me, LOCATION_MZONE, kDinomist);
    Card attacker = row.itself ? dinomist
                               : board.Place(me, LOCATION_MZONE,
                                             row.pendulum ? kPendulum : Plain{.type = TYPE_EFFECT});
    Card defender =
        board.Place(opponent, LOCATION_MZONE, {.defense = 2500}, {.position = POS_FACEUP_DEFENSE});
    if (!row.offered) {
      board.Attack(attacker, defender).NeverOffering(dinomist).Resolve();
      // The battle alone does not destroy the defender, so its loss in the offered row must come
      // from the trigger.
      EXPECT_TRUE(defender.IsOnField());
      continue;
    }
    board.Attack(attacker, defender).Trigger(dinomist).Resolve();
    EXPECT_FALSE(attacker.IsOnField() || defender.IsOnField());
    EXPECT_TRUE(dinomist.IsOnField());
  }
}

TEST(Dracoslayer, TheDinomistsBattleTriggerIsOptional) {
  Board board;
  Card dinomist = board.Place(me, LOCATION_MZONE, kDinomist);
  Card attacker = board.Place(me, LOCATION_MZONE, kPendulum);
  Card defender =
      board.Place(opponent, LOCATION_MZONE, {.defense = 2500}, {.position = POS_FACEUP_DEFENSE});
  // With the trigger declined both battlers survive, which also shows that this battle destroys
  // neither of them by itself.
  board.Attack(attacker, defender).Decline(dinomist).Resolve();
  EXPECT_TRUE(attacker.IsOnField() && defender.IsOnField());
}

// The attacker goes back to the hand as the cost of its own trigger, an earlier link: it is no
// longer a battling monster, and the Dinomist, which must destroy both, is not offered.
TEST(Dracoslayer, TheDinomistIsNotOfferedWhenAnEarlierLinkTookTheAttackerAway) {
  Board board;
  Card dinomist = board.Place(me, LOCATION_MZONE, kDinomist);
  Card attacker = board.Place(me, LOCATION_MZONE, kPendulum);
  Card defender =
      board.Place(opponent, LOCATION_MZONE, {.defense = 2500}, {.position = POS_FACEUP_DEFENSE});
  // A forced trigger goes on the chain before an optional one, so its cost is paid and the
  // attacker gone by the time the Dinomist could be offered.
  board.MovesItselfOn(attacker, EVENT_BATTLED, Cost::SelfToHand, /*forced=*/true);
  board.Attack(attacker, defender).NeverOffering(dinomist).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(defender.IsOnField());
}

// While the link waits, the defender is banished and put back, a new card that stays; or it is
// turned face-down and back, or taken, still the link's target and destroyed with the attacker.
TEST(Dracoslayer, TheDinomistDestroysTheBattlersThatAreStillItsTargets) {
  for (Disturbance way :
       {Disturbance::kPutBack, Disturbance::kTurnedAndBack, Disturbance::kTaken}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card dinomist = board.Place(me, LOCATION_MZONE, kDinomist);
    Card attacker = board.Place(me, LOCATION_MZONE, kPendulum);
    Card defender =
        board.Place(opponent, LOCATION_MZONE, {.defense = 2500}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(attacker, defender)
        .Trigger(dinomist)
        .Meanwhile([&] { Undergo(defender, way); })
        .Resolve();
    EXPECT_FALSE(attacker.IsOnField());
    // The defender remains for kPutBack alone. Under kTurnedAndBack and kTaken it never left the
    // field, so the link still holds it and destroys it.
    EXPECT_EQ(defender.IsOnField(), way == Disturbance::kPutBack);
    EXPECT_TRUE(dinomist.IsOnField());
  }
}

// ---- The Dracoslayer Pendulum Monster

TEST(Dracoslayer, TheSlayerScaleSummonsAPartnerFromTheOtherPendulumZone) {
  for (Plain partner : {kDinomistPendulum, kPendulum}) {
    // The archetype code decides: kDinomistPendulum has one and can be summoned, kPendulum has
    // none and the scale cannot be activated.
    bool offered = !partner.setcodes.empty();
    Board board;
    Card slayer = board.Place(me, LOCATION_PZONE, kSlayer, {.sequence = 0});
    Card other = board.Place(me, LOCATION_PZONE, partner, {.sequence = 1});
    EXPECT_EQ(board.CanActivate(slayer), offered);
    if (!offered) continue;
    board.Activate(slayer).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
    // Refills the zone that the summoned partner left, so that a fresh target is there and the
    // refusal can come from the limit per turn.
    board.Place(me, LOCATION_PZONE, kSlayerPendulum, {.sequence = 1});
    EXPECT_FALSE(board.CanActivate(slayer));
  }
}

TEST(Dracoslayer, TheSlayerScaleNeedsRoomInItsOwnMonsterZone) {
  Board board;
  Card slayer = board.Place(me, LOCATION_PZONE, kSlayer, {.sequence = 0});
  board.Place(me, LOCATION_PZONE, kDinomistPendulum, {.sequence = 1});
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(slayer));
}

TEST(Dracoslayer, TheTributedSlayerAddsAFaceUpPartnerFromTheExtraDeck) {
  Board board;
  Card slayer = board.Place(me, LOCATION_MZONE, kSlayer);
  // The next three cards each fail on one point: the same name as the tributed card, lying
  // face-down, and having no archetype. One candidate is left, so the script needs no choice.
  board.Place(me, LOCATION_EXTRA, kSlayer, {.position = POS_FACEUP});
  board.Place(me, LOCATION_EXTRA, kDinomistPendulum, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_EXTRA, kPendulum, {.position = POS_FACEUP});
  Card partner = board.Place(me, LOCATION_EXTRA, kSlayerPendulum, {.position = POS_FACEUP});
  board.Tribute(me, slayer).Trigger(slayer).Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_HAND));
}

TEST(Dracoslayer, TheTributedSlayersSearchIsOptionalAndOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kSlayer);
  Card second = board.Place(me, LOCATION_HAND, kSlayer);
  // Two partners are needed: the second copy's trigger takes one, and the other is still there
  // when the third copy is not offered its trigger.
  board.Fill(me, LOCATION_EXTRA, 2, kDinomistPendulum, {.position = POS_FACEUP});
  // Declining does not use up the turn's one use, for the next copy can still trigger.
  board.Tribute(me, first).Decline(first).Resolve();
  board.Place(me, LOCATION_MZONE, kSlayer);
  Card third = board.Place(me, LOCATION_MZONE, kSlayer);
  board.Tribute(me, second).Trigger(second).ChooseAny().Resolve();
  board.Tribute(me, third).NeverOffering(third).Resolve();
  // The hand started with the second copy. Tributing it leaves 0 cards, its search adds one
  // partner, and the third copy adds nothing, which makes 1.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// The defender is banished and put back while the Dinomist's link waits: it is a new card and
// stays, while the attacker, still the link's, is destroyed.
TEST(Dracoslayer, TheDinomistDestroysOnlyTheBattlerThatStayedWithItsLink) {
  Board board;
  Card dinomist = board.Place(me, LOCATION_MZONE, kDinomist);
  Card attacker = board.Place(me, LOCATION_MZONE, kPendulum);
  Card defender =
      board.Place(opponent, LOCATION_MZONE, {.defense = 2500}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(attacker, defender)
      .Trigger(dinomist)
      .Meanwhile([&] {
        // ReturnToField brings back a card that was removed with REASON_TEMPORARY, so that flag is
        // needed and the two calls must come in this order.
        Duel::Remove(defender, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(defender);
      })
      .Resolve();
  EXPECT_FALSE(attacker.IsOnField());
  EXPECT_TRUE(defender.IsOnField());
}

}  // namespace

// What is summoned at resolution is declared for no player, whoever uses the card: here its user
// is the opponent.
TEST(Dracoslayer, WhatIsSummonedAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Fusion's revival");
    // The opponent has to be the turn player to activate the card, as in the two blocks that
    // follow.
    Board board({.turn_player = opponent});
    Card fusion = board.Place(opponent, LOCATION_MZONE, kFusion);
    board.Place(opponent, LOCATION_GRAVE, kSlayerPendulum);
    board.Activate(fusion)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_GRAVE);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Synchro's call");
    Board board({.turn_player = opponent});
    Card synchro = board.Place(opponent, LOCATION_MZONE, kSynchro);
    board.Place(opponent, LOCATION_DECK, kSlayerPendulum);
    board.Activate(synchro, 1)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the reveal Spell");
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kReveal);
    Card slayer = board.Place(opponent, LOCATION_DECK, kSlayerPendulum);
    Card overlord = board.Place(opponent, LOCATION_DECK, kOverlordPendulum);
    // The roles are swapped: the opponent uses the Spell and picks the pair, the player picks one
    // of it, and the opponent's No to placing leads to the summon. The declared count is 0 here,
    // where the two effects above give 1, and placing the card instead is a possible outcome.
    board.Activate(spell)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 0, PLAYER_0, LOCATION_DECK); })
        .By(opponent)
        .Choose({slayer})
        .Choose({overlord})
        .By(me)
        .Choose({slayer})
        .By(opponent)
        .No()
        .Resolve();
  }
}
