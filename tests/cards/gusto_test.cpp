/*
 * Plays short duels on a Board around the Gusto monsters and their Equip Spell, covering what they
 * offer, what they accept as cost or target, and what happens at resolution. Gusto and Wind
 * describe stand-alone monsters with and without the set code, and the tests mix them with near
 * misses such as another attribute, Level, Type or DEF. The prompts chained onto a Play state what
 * must or must not be offered, and Resolve has to come before the final state is read. Where a
 * limit is tested, spare cards are left over, so that a refusal cannot come from a lack of cards.
 */
#include "board.h"

namespace {

constexpr Passcode kBreaker = 10755984, kEquip = 1187243, kDoubler = 2766877, kRaider = 27944249,
                   kRecruiter = 28066831, kReflector = 29552709;

// The Type is a parameter because one of the Equip's effects compares it with that of the equipped
// monster.
Plain Gusto(int level, Race race = RACE_BEAST) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT,
          .setcodes = {SET_GUSTO},
          .attribute = ATTRIBUTE_WIND,
          .race = race,
          .level = level};
}

// Has the attribute but no set code. It can serve where WIND is enough and must be passed over
// where a Gusto monster is required.
Plain Wind(int level = 4) { return {.attribute = ATTRIBUTE_WIND, .level = level}; }

// In the player's own End Phase, once: banish a WIND monster from the Graveyard, destroy a Set
// card.
TEST(Gusto, TheSynchroDestroysASetCardAtTheEndOfItsPlayersTurn) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kBreaker);
  Card wind = board.Place(me, LOCATION_GRAVE, Wind());
  // A second payment stays in the Graveyard. With it and the other face-down card still there, the
  // effect could be used again if once per turn did not stop it.
  Card spare = board.Place(me, LOCATION_GRAVE, Wind());
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_EARTH});
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card other = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, {});  // face-up
  // The first Choose is the monster to banish and the second the card to destroy. The face-down
  // monster was a possible target too, so the Trap is a choice and not the single option.
  board.EndTurn().Trigger(synchro).Choose(wind).Choose(set).NoLongerOffering(synchro).Resolve();
  EXPECT_TRUE(wind.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_MZONE));
}

TEST(Gusto, TheSynchroSparesACardTurnedFaceUpAndIdlesInTheOpponentsTurn) {
  {
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, kBreaker);
    board.Place(me, LOCATION_GRAVE, Wind());
    Card set = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    // The target is turned face-up between activation and resolution. The effect has to look at it
    // again when it resolves and leave it alone.
    board.EndTurn()
        .Trigger(synchro)
        .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEUP_DEFENSE); })
        .Resolve();
    EXPECT_TRUE(set.IsLocation(LOCATION_MZONE));
  }
  {
    Board board({.turn_player = opponent});
    Card synchro = board.Place(me, LOCATION_MZONE, kBreaker);
    board.Place(me, LOCATION_GRAVE, Wind());
    Card set =
        board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    // A monster to banish and a Set card are both at hand, so the silence comes from this being
    // the End Phase of the opponent's turn.
    board.EndTurn().NeverOffering(synchro).Resolve();
    EXPECT_TRUE(set.IsLocation(LOCATION_SZONE));
  }
}

// Synchro Summoned, it fetches a Gusto card; the player's Gusto monsters send their battle damage
// to the opponent, and it survives battle.
TEST(Gusto, TheReflectorFetchesAndTurnsBattleDamageAround) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kReflector);
  Card fetched = board.Place(me, LOCATION_GRAVE, kEquip);
  // This monster is WIND but not Gusto, so the Equip Spell is the one card to fetch and the script
  // needs no Choose.
  board.Place(me, LOCATION_GRAVE, Wind());
  board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO}).Trigger(synchro).Resolve();
  EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND));
  // The Graveyard is open to both players, so a card taken from there is not shown again, unlike
  // one searched from the Deck.
  EXPECT_FALSE(board.WasShown(fetched, opponent));
  Card gusto = board.Place(me, LOCATION_MZONE, Gusto(4));
  Card wind = board.Place(me, LOCATION_MZONE, Wind());
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The attacker has 1000 ATK against 3000. The difference of 2000 would normally hit the
  // attacking player, but here the opponent drops to 6000 and the attacker's side stays at 8000.
  board.Attack(gusto, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - (3000 - 1000));
  // The same 1000 against 3000, but this monster is not Gusto, so its player takes the 2000. The
  // three battles share one duel, and the totals below build on the earlier ones.
  board.Attack(wind, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 2000);
  board.Attack(synchro, wall).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  // The synchro falls 1200 short of the wall and sends that to the opponent as well, so its effect
  // covers itself: 8000 - 2000 - 1200 = 4800.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2000 - 1200);
}

TEST(Gusto, TheReflectorFetchesOnlyWhenSynchroSummoned) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kReflector);
  board.Place(me, LOCATION_GRAVE, kEquip);
  // No summon type is given, so this is a plain Special Summon. The Equip Spell in the Graveyard
  // could be fetched, which leaves the kind of summon as the reason for the silence.
  board.SummonByEffect(synchro).NeverOffering(synchro).Resolve();
}

// Once per turn a WIND monster gets a second attack; one that already has one is not a target.
TEST(Gusto, TheXyzGivesAWindMonsterASecondAttack) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kDoubler);
  board.Attach(xyz);
  // One attached card is enough for an activation, as the next test shows. The second keeps the
  // refusal further down from being a matter of having none left.
  board.Attach(xyz);
  Card wind = board.Place(me, LOCATION_MZONE, Wind());
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_EARTH});
  // The xyz may choose itself, being WIND, while the EARTH monster is not offered.
  board.Activate(xyz).ChooseAny().Offering({xyz, wind}).Choose(wind).Resolve();
  EXPECT_FALSE(board.CanActivate(xyz));
  board.Attack(wind).Resolve();
  board.Attack(wind).Resolve();
  // The opponent has no monsters, so both attacks are direct and deal 1000 each: 8000 - 2000 =
  // 6000.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2000);
  EXPECT_FALSE(board.CanAttack(wind));
}

TEST(Gusto, TheXyzGivesNothingToAMonsterTurnedFaceDown) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kDoubler);
  board.Attach(xyz);
  Card wind = board.Place(me, LOCATION_MZONE, Wind());
  board.Activate(xyz)
      .ChooseAny()
      .Choose(wind)
      .Meanwhile([&] { Duel::ChangePosition(wind, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before the check, so that being face-down cannot hide an effect that was
  // given after all.
  board.ChangePosition(me, wind, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(wind.IsHasEffect(EFFECT_EXTRA_ATTACK));
}

TEST(Gusto, TheXyzNeedsABattlePhaseAhead) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kDoubler);
  board.Attach(xyz);
  board.Place(me, LOCATION_MZONE, Wind());
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().Resolve();
  // An attached card and a WIND monster are both there, so only the phase stands in the way. In
  // Main Phase 2 a second attack would have no Battle Phase left to happen in.
  EXPECT_FALSE(board.CanActivate(xyz));
}

// Destroying a monster by battle, it revives a Level 3 or lower Gusto monster in Defense Position.
TEST(Gusto, TheRaiderRevivesALowGustoAfterWinningABattle) {
  Board board;
  Card raider = board.Place(me, LOCATION_MZONE, kRaider);
  Card three = board.Place(me, LOCATION_GRAVE, Gusto(3));
  Card two = board.Place(me, LOCATION_GRAVE, Gusto(2));
  // The Graveyard holds two near misses: this Gusto monster is one Level too high, and the next
  // card has the right Level but not the set code. The offer must therefore be exactly three and
  // two.
  board.Place(me, LOCATION_GRAVE, Gusto(4));
  board.Place(me, LOCATION_GRAVE, Wind(3));
  board.Attack(raider, board.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .Trigger(raider)
      .Offering({three, two})
      .Choose(three)
      .Resolve();
  EXPECT_EQ(three.GetPosition(), POS_FACEUP_DEFENSE);
  EXPECT_TRUE(two.IsLocation(LOCATION_GRAVE));

  // A monster that it destroys but that is banished instead opens nothing.
  Board banishing;
  Card second = banishing.Place(me, LOCATION_MZONE, kRaider);
  banishing.Place(me, LOCATION_GRAVE, Gusto(3));
  Card victim = banishing.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The redirect banishes the victim instead of letting it reach the Graveyard. A Level 3 Gusto
  // monster is waiting, so the raider's silence comes from where the victim went.
  banishing.Affect(victim, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED);
  banishing.Attack(second, victim).NeverOffering(second).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED));
}

// Destroyed by battle, in either turn, it calls a WIND Psychic with 1500 or less DEF at the end of
// that Battle Phase; it may banish itself for that.
TEST(Gusto, TheRecruiterCallsAPsychicAtTheEndOfTheBattlePhase) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card recruiter = board.Place(me, LOCATION_MZONE, kRecruiter, {.position = POS_FACEUP_ATTACK});
    // A DEF of 1500 sits right on the limit and must qualify, while 1600 in the next card is just
    // above it. The last one has a low DEF but the wrong Type. That leaves one candidate, which is
    // why the script has no Choose.
    Card psychic = board.Place(
        me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_PSYCHIC, .defense = 1500});
    board.Place(me, LOCATION_DECK,
                {.attribute = ATTRIBUTE_WIND, .race = RACE_PSYCHIC, .defense = 1600});
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_BEAST, .defense = 0});
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // The recruiter belongs to the same player in both passes. It attacks in its player's own turn
    // and is attacked in the opponent's, and loses either way.
    Play battle = turn == me ? board.Attack(recruiter, strong) : board.Attack(strong, recruiter);
    battle.Resolve();
    EXPECT_TRUE(recruiter.IsLocation(LOCATION_GRAVE));
    // Moving on to Main Phase 2 passes the end of the Battle Phase, where the effect is offered.
    // By names its player, since in the second pass the turn is the opponent's.
    board.ToMainPhase2().Trigger(recruiter).By(me).Resolve();
    // No other Gusto monster is in the Graveyard, so the recruiter had to pay with itself.
    EXPECT_TRUE(recruiter.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(psychic.IsLocation(LOCATION_MZONE));
  }
}

// What it arms resolves once, though another Gusto monster is left to banish for a second call.
TEST(Gusto, TheRecruiterCallsOnce) {
  Board board;
  Card recruiter = board.Place(me, LOCATION_MZONE, kRecruiter, {.position = POS_FACEUP_ATTACK});
  Card banished = board.Place(me, LOCATION_GRAVE, Gusto(3));
  const Plain psychic = {.attribute = ATTRIBUTE_WIND, .race = RACE_PSYCHIC, .defense = 1000};
  Card called = board.Place(me, LOCATION_DECK, psychic);
  // After the first call this monster is still in the Deck and the recruiter still in the
  // Graveyard, so both the payment and the target for a second call exist.
  Card left = board.Place(me, LOCATION_DECK, psychic);
  board.Attack(recruiter, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
  board.ToMainPhase2()
      .Trigger(recruiter)
      .Choose(banished)
      .Choose(called)
      .NoLongerOffering(recruiter)
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED) && recruiter.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && left.IsLocation(LOCATION_DECK));
}

TEST(Gusto, TheRecruiterIsArmedOnlyByBattle) {
  Board board;
  Card recruiter = board.Place(me, LOCATION_MZONE, kRecruiter);
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_PSYCHIC});
  // Destroyed by an effect and not by battle. The Battle Phase still takes place afterwards, so
  // its end does come, but nothing has been armed for it.
  board.Destroy(opponent, recruiter).Resolve();
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().NeverOffering(recruiter).Resolve();
}

// Equipped only to Gusto monsters; the opponent's effects cannot destroy the monster.
TEST(Gusto, TheEquipGuardsAGustoMonsterFromTheOpponentsEffects) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  Card gusto = board.Place(me, LOCATION_MZONE, Gusto(4));
  board.Place(me, LOCATION_MZONE, Wind());
  // The plain WIND monster is face-up too but lacks the set code, so it must not appear in the
  // offer.
  board.Activate(equip).Offering({gusto}).Choose(gusto).Resolve();
  EXPECT_EQ(equip.GetEquipTarget(), gusto);
  // The order counts: the monster has to survive the opponent's effect first, so that the same
  // monster can then show that its own player's effect is not stopped.
  board.Destroy(opponent, gusto).Resolve();
  EXPECT_TRUE(gusto.IsLocation(LOCATION_MZONE));
  board.Destroy(me, gusto).Resolve();
  EXPECT_TRUE(gusto.IsLocation(LOCATION_GRAVE));
}

// From the Graveyard: banish it and discard a WIND monster to search a Gusto Spell or Trap.
TEST(Gusto, TheEquipSearchesFromTheGraveyardOncePerTurn) {
  Board board;
  Card equip = board.Place(me, LOCATION_GRAVE, kEquip);
  // A second copy in the Graveyard, to show that the limit holds for the name and not for the
  // single card.
  Card second = board.Place(me, LOCATION_GRAVE, kEquip);
  Card wind = board.Place(me, LOCATION_HAND, Wind());
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_EARTH});
  // This monster and the next Equip in the Deck are left over for the second copy: it would have
  // something to discard and something to find.
  board.Place(me, LOCATION_HAND, Wind());
  Card spell = board.Place(me, LOCATION_DECK, kEquip);
  board.Place(me, LOCATION_DECK, kEquip);
  // A card of the set, but a monster, so the search must not take it.
  board.Place(me, LOCATION_DECK, Gusto(4));
  // The first Choose is the WIND monster discarded as payment, the second the Spell taken from the
  // Deck.
  board.Activate(equip).Choose(wind).Choose(spell).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(wind.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Gusto, TheEquipSearchNeedsAWindMonsterToDiscard) {
  Board board;
  Card equip = board.Place(me, LOCATION_GRAVE, kEquip);
  // The hand is not empty, but its one monster is EARTH. The Deck does hold a Spell to find, so
  // only the payment fails.
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_EARTH});
  board.Place(me, LOCATION_DECK, kEquip);
  EXPECT_FALSE(board.CanActivate(equip));
}

// The equipped monster's larger Level or Rank decides: up to 4, a Gusto monster of another Type;
// from 5, any Level 1 Tuner. A Link monster has neither and takes the Gusto.
TEST(Gusto, TheEquipCallsByTheEquippedMonstersLevelOrRank) {
  struct Row {
    Plain equipped;
    bool tuner;
  };
  // An Xyz monster's Rank is given through the level field, so 4 there stays on the Gusto side.
  // The step from Gusto(4) to Gusto(5) marks the border between the two pools.
  for (const Row& row : {
           Row{Gusto(4), false},
           Row{{.type = TYPE_MONSTER | TYPE_XYZ, .setcodes = {SET_GUSTO}, .level = 4}, false},
           Row{{.type = TYPE_MONSTER | TYPE_LINK, .setcodes = {SET_GUSTO}, .level = 2}, false},
           Row{Gusto(5), true},
       }) {
    Board board;
    Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
    board.Equip(equip, board.Place(me, LOCATION_MZONE, row.equipped));
    // Both pools lie in the Deck in all rows, so a wrong reading of the equipped monster would
    // show up as the wrong offer. Two of a kind keep the choice open.
    Card other_type[] = {board.Place(me, LOCATION_DECK, Gusto(3, RACE_PSYCHIC)),
                         board.Place(me, LOCATION_DECK, Gusto(3, RACE_PSYCHIC))};
    // Takes the Type from the row's own monster, so it has the set code and yet must never be
    // called.
    Card same_type = board.Place(me, LOCATION_DECK, Gusto(3, row.equipped.race));
    Plain level_1_tuner{.type = TYPE_MONSTER | TYPE_TUNER, .level = 1};
    Card tuners[] = {board.Place(me, LOCATION_DECK, level_1_tuner),
                     board.Place(me, LOCATION_DECK, level_1_tuner)};
    board.Place(me, LOCATION_DECK, {.type = TYPE_MONSTER | TYPE_TUNER, .level = 2});
    Card* offered = row.tuner ? tuners : other_type;
    Card wanted = offered[0];
    // The offer has to be exactly the two cards of the right pool. That rules out the other pool,
    // the monster of the same Type and the Level 2 Tuner.
    board.Activate(equip).Offering({wanted, offered[1]}).Choose(wanted).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(same_type.IsLocation(LOCATION_DECK));
    // The second card of the pool is still in the Deck, so the refusal does not come from a lack
    // of candidates.
    EXPECT_FALSE(board.CanActivate(equip));
  }
}

TEST(Gusto, TheEquipCallsOnlyWithAFreeZone) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  board.Equip(equip, board.Place(me, LOCATION_MZONE, Gusto(4)));
  board.Place(me, LOCATION_DECK, Gusto(3, RACE_PSYCHIC));
  // Four more monsters and the equipped one fill the five Main Monster Zones. A Psychic that could
  // be called is in the Deck, so only the room is short.
  board.Fill(me, LOCATION_MZONE, 4);
  EXPECT_FALSE(board.CanActivate(equip));
}

// What the monster is at resolution decides, and nothing comes once it is no longer equipped.
TEST(Gusto, TheEquipReadsItsMonsterAgainAtResolution) {
  {
    Board board;
    Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
    Card monster = board.Place(me, LOCATION_MZONE, Gusto(4));
    board.Equip(equip, monster);
    board.Place(me, LOCATION_DECK, Gusto(3, RACE_PSYCHIC));
    Card tuner = board.Place(me, LOCATION_DECK, {.type = TYPE_MONSTER | TYPE_TUNER, .level = 1});
    board.Activate(equip)
        .Meanwhile([&] {
          // Raises the Level from 4 to 5 after activation. The Psychic made the activation legal
          // at Level 4, but at resolution the Tuner's side applies. Without a second look the
          // Psychic would be called.
          step::Give(monster, monster, EFFECT_UPDATE_LEVEL, 1, RESET_EVENT | RESETS_STANDARD);
        })
        .Choose(tuner)
        .Resolve();
    EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
    Card monster = board.Place(me, LOCATION_MZONE, Gusto(4));
    board.Equip(equip, monster);
    Card called = board.Place(me, LOCATION_DECK, Gusto(3, RACE_PSYCHIC));
    // Once the monster is back in the hand the Equip has nothing left to read, so the Psychic
    // stays in the Deck although it was a valid choice at activation.
    board.Activate(equip).Meanwhile([&] { Duel::SendtoHand(monster, REASON_EFFECT); }).Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
  }
}

// What the Equip searches or calls and what the Recruiter calls are chosen at resolution and
// declared for no player: here the cards are the opponent's.
TEST(Gusto, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  // Builds the check for one category. The returned lambda captures that category by value,
  // because it runs after this call has ended.
  auto none = [](Category category) {
    return [=] { ExpectDeclaredFrom(1, category, 1, PLAYER_0, LOCATION_DECK); };
  };
  {
    Board board({.turn_player = opponent});
    Card equip = board.Place(opponent, LOCATION_GRAVE, kEquip);
    Card wind = board.Place(opponent, LOCATION_HAND, Wind());
    board.Place(opponent, LOCATION_DECK, kEquip);
    // Choose pays the discard first, then the declaration is inspected. Which Spell is taken does
    // not matter here, so ChooseAny answers that prompt.
    board.Activate(equip).Choose(wind).Inspect(none(CATEGORY_TOHAND)).ChooseAny().Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card equip = board.Place(opponent, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
    board.Equip(equip, board.Place(opponent, LOCATION_MZONE, Gusto(4)));
    board.Place(opponent, LOCATION_DECK, Gusto(3, RACE_PSYCHIC));
    board.Activate(equip).Inspect(none(CATEGORY_SPECIAL_SUMMON)).ChooseAny().Resolve();
  }
  {
    Board board;
    Card recruiter =
        board.Place(opponent, LOCATION_MZONE, kRecruiter, {.position = POS_FACEUP_ATTACK});
    board.Place(opponent, LOCATION_DECK,
                {.attribute = ATTRIBUTE_WIND, .race = RACE_PSYCHIC, .defense = 1500});
    Card strong = board.Place(me, LOCATION_MZONE, {.attack = 3000});
    // It is the other player's turn here, and the opponent's recruiter is the one attacked.
    // By(opponent) further down puts the trigger with the recruiter's own player.
    board.Attack(strong, recruiter).Resolve();
    board.ToMainPhase2()
        .Trigger(recruiter)
        .By(opponent)
        .Inspect(none(CATEGORY_SPECIAL_SUMMON))
        .ChooseAny()
        .Resolve();
  }
}

}  // namespace
