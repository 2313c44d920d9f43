/*
 * Synchro Summons monsters picked by passcode and checks the effects that follow the summon, the
 * monster's use as material, or its leaving the field. The usual path is to put a card and its
 * materials on a Board through Ready, take the unresolved Play from Summon, add the expected
 * offers and choices in the order in which they come up, and call Resolve. Some tests move a card
 * while a link waits, to see whether the effect goes by the earlier state or the present one.
 * Others perform a summon by hand in an operation, to give it materials that the normal procedure
 * would not. The last test looks at what waiting links have declared.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

const Plain kTuner = {.type = TYPE_TUNER | TYPE_EFFECT, .level = 2};
// Its 1500 ATK is the amount added per revived monster where a Synchro Monster gains the ATK of
// what it revives.
const Plain kDragonSynchro = {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .attack = 1500};

// A Synchro Monster in my Extra Deck (or another player's), with a Level 2 Tuner and a non-Tuner
// that make up its Level.
struct Ready {
  // The new card is read for the Level, race and attribute of its materials, so it has to be
  // placed before them. Copying race and attribute lets the same helper serve procedures that ask
  // for a certain kind.
  Ready(Board& board, Passcode code, Player who = me)
      : board(board), card(board.Place(who, LOCATION_EXTRA, code)) {
    // It is an Effect Monster so that it does not count as a Normal Monster once it is in the
    // Graveyard; the plain non-Tuner does.
    tuner = board.Place(who, LOCATION_MZONE,
                        {.type = TYPE_TUNER | TYPE_EFFECT,
                         .attribute = card.GetAttribute(),
                         .race = card.GetRace(),
                         .level = 2});
    // The rest of the Level: for a Level 6 card, 6 - 2 = 4.
    other =
        board.Place(who, LOCATION_MZONE, {.race = card.GetRace(), .level = card.GetLevel() - 2});
  }
  // Nothing is resolved yet, so the caller can still add triggers, choices and disturbances. The
  // materials are already answered; the next Choose is for whatever comes up after them.
  Play Summon() { return board.SpecialSummon(card).Choose({tuner, other}); }

  // A reference, so a Ready must not outlive the Board it was made with.
  Board& board;
  Card card, tuner, other;
};

// Asks about restrictions on me alone, not about materials or a procedure, so a bare test card
// without a procedure can show whether a lock is in force.
bool MaySummon(Card card) { return Duel::IsPlayerCanSpecialSummon(me, card); }

void TurnFaceDown(Card card) { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); }

TEST(SynchroTriggers, WrongMaterialsAreRefused) {
  struct Case {
    Passcode code;
    std::vector<Plain> field;
    bool allowed;
  };
  const Plain dragon_tuner = {.type = TYPE_TUNER, .race = RACE_DRAGON};
  const Plain fire_tuner = {.type = TYPE_TUNER, .attribute = ATTRIBUTE_FIRE, .level = 2};
  // The Levels add up in nearly all rows, so that the kind or number of the materials is what gets
  // refused: 2 + 6 = 8 is the right sum for 27315304, which wants more than one non-Tuner. The
  // exception is the row with the Level 5 monster, 2 + 5 = 7, where the sum itself is wrong.
  const Case cases[] = {
      {15123983, {kTuner, {.level = 2}, {.level = 2}}, true},
      {15123983, {{.level = 2}, {}}, false},
      {15123983, {kTuner, {.type = TYPE_TUNER}}, false},
      {15123983, {kTuner, {.level = 5}}, false},
      {25472513, {kTuner, {.level = 2}, {.level = 2}}, false},
      {18969888, {dragon_tuner, {}}, false},
      {18969888, {{.type = TYPE_TUNER}, {.race = RACE_DRAGON}}, false},
      {25165047, {kTuner, {.level = 6}}, false},
      {25165047, {kTuner, {.code = 2403771}, {.alias = 2403771, .level = 2}}, false},
      {26304459, {fire_tuner, {}}, false},
      {26304459, {kTuner, {.race = RACE_PYRO}}, false},
      {27315304, {kTuner, {.level = 6}}, false},
  };
  for (const Case& c : cases) {
    Board board;
    for (const Plain& monster : c.field) board.Place(me, LOCATION_MZONE, monster);
    // The loop variable is a reference into the array, so its distance from the start is the
    // number of the failing row.
    EXPECT_EQ(board.CanSpecialSummon(board.Place(me, LOCATION_EXTRA, c.code)), c.allowed)
        << "case " << &c - cases;
  }
}

TEST(SynchroTriggers, ARevivalIsNoSynchroSummon) {
  for (Passcode code : {25200959, 25472513, 29053656, 12948099, 16926971, 18969888, 21915012,
                        25165047, 26304459, 27315304}) {
    SCOPED_TRACE(code);
    Board board;
    Card synchro = board.Place(me, LOCATION_GRAVE, code);
    // These cards give the triggers something to act on: a Cyberse Tuner, a Level 2 monster, a
    // Dragon Synchro Monster, a card in the opponent's hand and a Rank 4 Xyz Monster. Without them
    // a trigger could be missing for want of a target and the test would show nothing.
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_TUNER, .race = RACE_CYBERSE});
    board.Place(me, LOCATION_GRAVE, {.level = 2});
    board.Place(me, LOCATION_GRAVE, kDragonSynchro);
    board.Place(opponent, LOCATION_HAND);
    Card buried = board.Place(opponent, LOCATION_GRAVE);
    Card xyz =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ}, {.position = POS_FACEUP_DEFENSE});
    board.SummonByEffect(synchro).NeverOffering(synchro).Resolve();
    // A second witness beside the offers: after a Synchro Summon, 12948099 returns such an Xyz
    // Monster and 26304459 banishes from that Graveyard.
    EXPECT_TRUE(synchro.IsOnField() && xyz.IsOnField() && buried.IsLocation(LOCATION_GRAVE));
  }
}

// Follows one copy through both of its effects in a single turn, the one on its summon and the one
// in the Graveyard, and then shows that other copies can use neither.
TEST(SynchroTriggers, AMaterialComesBackAsATuner) {
  Board board;
  Ready s(board, 15123983);
  board.Fill(opponent, LOCATION_MZONE, 5);  // only my own zones count
  Card discarded = board.Place(me, LOCATION_HAND);
  s.Summon()
      .Trigger(s.card)
      .Choose(discarded)
      .Offering({s.tuner, s.other})
      .Choose(s.other)
      .Resolve();
  EXPECT_TRUE(discarded.IsReason(REASON_DISCARD));
  EXPECT_TRUE(s.other.IsControler(me) && s.other.IsType(TYPE_TUNER));

  board.Destroy(opponent, s.card).Resolve();
  // The revival costs two cards from the hand: with one it is refused, with the second it is
  // allowed, and the hand is empty afterwards.
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(s.card));
  board.Place(me, LOCATION_HAND);
  board.Activate(s.card).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  // Having come back by its own effect, it is banished when it leaves the field again.
  board.Destroy(opponent, s.card).Resolve();
  EXPECT_TRUE(s.card.IsLocation(LOCATION_REMOVED));
  // The hand holds the cost again, so only the turn's spent use can keep the copies from their
  // effects.
  board.Fill(me, LOCATION_HAND, 2);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, 15123983)));
  Ready again(board, 15123983);
  again.Summon().NeverOffering(again.card).Resolve();
}

// The materials of its earlier Synchro Summon name it too, but only those of this summon return.
TEST(SynchroTriggers, OnlyAMaterialOfThisSummonComesBack) {
  Board board;
  Ready s(board, 15123983);
  // The hand is empty, so there is nothing to discard and the summon passes without the trigger.
  // Its use is left for the second summon in the same turn.
  s.Summon().Resolve();
  // Back in the Extra Deck, the same card can be Synchro Summoned again while its earlier
  // materials lie in the Graveyard.
  board.Do(me, [&](const Call&) { Duel::SendtoDeck(s.card, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card other = board.Place(me, LOCATION_MZONE, {.level = s.card.GetLevel() - 2});
  Card discarded = board.Place(me, LOCATION_HAND);
  board.SpecialSummon(s.card)
      .Choose({tuner, other})
      .Trigger(s.card)
      .Choose(discarded)
      .Offering({tuner, other})
      .Choose(other)
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(s.tuner.IsLocation(LOCATION_GRAVE) && s.other.IsLocation(LOCATION_GRAVE));
}

TEST(SynchroTriggers, ThePsychicMayGainALevelAndTheTunerServesAsANonTuner) {
  // Runs with the Level raised and not raised, and both times builds a next Synchro Monster whose
  // Level fits the result exactly: 6 + 2 = 8 or 6 + 1 = 7. A refusal therefore comes from the lock
  // and not from the sum.
  for (bool raise : {true, false}) {
    Board board;
    Ready s(board, 16246535);
    Card psychic =
        board.Place(me, LOCATION_REMOVED, {.type = TYPE_TUNER, .race = RACE_PSYCHIC, .level = 1});
    // A Psychic as well, but banished face-down, so it must not be among the cards offered.
    board.Place(me, LOCATION_REMOVED, {.race = RACE_PSYCHIC}, {.position = POS_FACEDOWN});
    Play play = s.Summon().Trigger(s.card).Offering({s.tuner, s.other, psychic}).Choose(psychic);
    (raise ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(psychic.GetLevel(), raise ? 2 : 1);
    for (Race race : {RACE_PSYCHIC, RACE_WARRIOR}) {
      Card next =
          board.Place(me, LOCATION_EXTRA,
                      {.type = TYPE_SYNCHRO, .race = race, .level = 6 + psychic.GetLevel()});
      // A bare test card has no way to be Synchro Summoned until it is given one.
      Synchro::AddProcedure(next);
      // After the effect, the Extra Deck yields Psychics and not the Warrior, which carries
      // CARD_CLOCK_LIZARD besides.
      EXPECT_EQ(board.CanSpecialSummon(next), race == RACE_PSYCHIC);
      EXPECT_EQ(!next.IsHasEffect(CARD_CLOCK_LIZARD), race == RACE_PSYCHIC);
    }
  }
}

// The target is gone to the hand when the link resolves, yet the lock still falls. It bars the
// Fusion Monster in the Extra Deck and not a monster in the hand, and it ends with the turn.
TEST(SynchroTriggers, ThePsychicLockFollowsAnySummonEvenWithoutItsTarget) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, 16246535);
  Card psychic = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.SummonByEffect(synchro)
      .Trigger(synchro)
      .Meanwhile([&] { Duel::SendtoHand(psychic, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(psychic.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(MaySummon(fusion));
  EXPECT_TRUE(MaySummon(board.Place(me, LOCATION_HAND)));
  board.EndTurn().Resolve();
  EXPECT_TRUE(MaySummon(fusion));
}

TEST(SynchroTriggers, OnlyOnePsychicIsRevivedInATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, 16246535);
  Card second = board.Place(me, LOCATION_GRAVE, 16246535);
  Group psychics = board.Fill(me, LOCATION_GRAVE, 2, {.race = RACE_PSYCHIC});
  board.SummonByEffect(first).Trigger(first).Choose(psychics[0]).No().Resolve();
  // A second Psychic is still in the Graveyard, so the missing offer is down to the use that the
  // first copy spent.
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(psychics[1].IsLocation(LOCATION_GRAVE));
}

// The Psychic's possible Level change names no player, whoever uses it.
TEST(SynchroTriggers, ThePsychicsLevelChangeDeclaresNoPlayer) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(opponent, LOCATION_GRAVE, 16246535);
  Card psychic = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_PSYCHIC, .level = 1});
  board.SummonByEffect(synchro)
      .Trigger(synchro)
      .Choose(psychic)
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, CATEGORY_LVCHANGE);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(psychic));
        EXPECT_EQ(info->player, PLAYER_0);
        // The change is declared as one Level, which is what takes the target from 1 to 2 once it
        // is accepted.
        EXPECT_EQ(info->param, 1);
      })
      .Yes()
      .Resolve();
  EXPECT_EQ(psychic.GetLevel(), 2);
}

TEST(SynchroTriggers, ASpecialSummonTriggersEvenWhenMoreWasDoneAfterIt) {
  for (Passcode code : {16246535, 10515412}) {
    SCOPED_TRACE(code);
    Board board;
    Card synchro = board.Place(me, LOCATION_GRAVE, code);
    // The Psychic is a target for one code and the opponent's Trap for the other, so that either
    // trigger could be used.
    board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    Card discarded = board.Place(me, LOCATION_HAND);
    // Discarding after the summon means that the summon is not the last thing to happen. Declining
    // is proof enough, since a trigger has to be offered before it can be declined.
    board.SummonAmidEffect(synchro, discarded).Decline(synchro).Resolve();
  }
}

TEST(SynchroTriggers, ACyberseTunerIsSummonedAndOnlyTheSynchroSummonedCardDraws) {
  Board board;
  Ready s(board, 25200959);
  Card in_hand = board.Place(me, LOCATION_HAND, {.type = TYPE_TUNER, .race = RACE_CYBERSE});
  Card warrior = board.Place(me, LOCATION_HAND, kTuner);
  // On the field without a Synchro Summon: its destruction must bring no draw, while that of the
  // Synchro Summoned copy does.
  Card revived = board.Place(me, LOCATION_MZONE, 25200959, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Fill(opponent, LOCATION_MZONE, 5);  // only my own zones count
  // The Tuner just used is a Cyberse in the Graveyard and may be chosen as well; the non-Tuner
  // beside it is not offered.
  s.Summon().Trigger(s.card).Offering({s.tuner, in_hand}).Choose(in_hand).Resolve();
  EXPECT_EQ(in_hand.GetPosition(), POS_FACEUP_DEFENSE);
  // The lock goes by race: the Cyberse in the Graveyard may still be Special Summoned, the Warrior
  // Tuner in the hand may not.
  EXPECT_TRUE(MaySummon(s.other) && !MaySummon(warrior));
  board.Destroy(opponent, revived).NeverOffering(revived).Resolve();
  board.Destroy(opponent, s.card).Trigger(s.card).Resolve();
  // The Warrior that never left the hand, and the card drawn.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
}

TEST(SynchroTriggers, TheCyberseDrawsWhenSentAmidAnEffectThatGoesOn) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 25200959, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card after = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  // More is done after the sending, and the draw must still come up.
  board.SendToGraveAmidEffect(opponent, synchro, after).Trigger(synchro).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(SynchroTriggers, FourLevelTwosArriveNegated) {
  Board board;
  Ready s(board, 25472513);
  // They are Effect Monsters so that there is something to negate. Two wait in the hand and two in
  // the Graveyard, to show that both places are searched.
  Group small = board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_EFFECT, .level = 2}) +
                board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_EFFECT, .level = 2});
  // Another Level 2 in the Graveyard, but under an effect that keeps it from being moved, so the
  // offer must leave it out.
  board.Affect(board.Place(me, LOCATION_GRAVE, {.level = 2}), EFFECT_NECRO_VALLEY);
  s.Summon()
      .Trigger(s.card)
      .Offering({small[0], small[1], small[2], small[3]})
      .Choose(small)
      .Resolve();
  for (Card c : small) {
    EXPECT_TRUE(c.IsControler(me) && c.IsOnField() && c.IsDefensePos() && c.IsDisabled());
  }
  // The lock lets a Synchro Monster out of the Extra Deck and holds an Xyz Monster back.
  EXPECT_TRUE(MaySummon(board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO})));
  EXPECT_FALSE(MaySummon(board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ})));
}

TEST(SynchroTriggers, TheSwarmIsAtMostFourAndOneAtATime) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Ready s(board, 25472513);
    Group small = board.Fill(me, LOCATION_HAND, 5, {.type = TYPE_EFFECT, .level = 2});
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    // Five candidates and five free zones would allow more, so the limit of four comes from the
    // effect itself, and the limit of one from the restriction placed on me.
    int most = one_at_a_time ? 1 : 4;
    // Zone 5 lies outside the five main ones, so the Synchro Monster takes none of the places
    // counted below: 5 - 4 = 1 is left, or 5 - 1 = 4.
    s.Summon().InZone(5).Trigger(s.card).AtMost(most).ChooseAny(most).Resolve();
    EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_MZONE), 5 - most);
  }
}

TEST(SynchroTriggers, WithNoZoneLeftTheSwarmStopsBeforeItsLock) {
  Board board;
  Ready s(board, 25472513);
  // Three fillers and the two materials take all five zones. After the summon the Synchro Monster
  // and the fillers take four, which leaves one for the effect to count on.
  board.Fill(me, LOCATION_MZONE, 3);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card small = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 2});
  // The opponent's monster moves into that last zone while the link waits, so nothing can arrive
  // when it resolves.
  s.Summon().Trigger(s.card).Meanwhile([&] { Duel::GetControl(theirs, me); }).Resolve();
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_MZONE), 0);
  EXPECT_TRUE(small.IsLocation(LOCATION_HAND));
  // The effect ended before its lock, so an Xyz Monster may still be summoned.
  EXPECT_TRUE(MaySummon(board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ})));
}

TEST(SynchroTriggers, ASecondCopySummonedInTheTurnTriggersNothing) {
  for (Passcode code : {25472513, 24634594}) {
    SCOPED_TRACE(code);
    Board board;
    // One code summons from the hand and the other sends from the Deck. Two cards for either leave
    // the second copy something to use, so its silence comes from the first copy's use.
    board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_EFFECT, .level = 2});
    board.Fill(me, LOCATION_DECK, 2, {.race = RACE_INSECT});
    Ready first(board, code);
    first.Summon().Trigger(first.card).ChooseAny(1).Resolve();
    Ready second(board, code);
    second.Summon().NeverOffering(second.card).Resolve();
    EXPECT_TRUE(second.card.IsOnField());
  }
}

TEST(SynchroTriggers, DeclinedSummonTriggersChangeNothing) {
  {
    Board board;
    Ready s(board, 25472513);
    Card small = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 2});
    s.Summon().Decline(s.card).Resolve();
    EXPECT_TRUE(small.IsLocation(LOCATION_HAND));
    // The lock is part of the resolved effect; declined, it leaves Xyz Monsters free.
    EXPECT_TRUE(MaySummon(board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ})));
  }
  {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, 25165047);
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
    Card named = board.Place(me, LOCATION_MZONE, {.code = 2403771, .level = 6});
    board.SpecialSummon(synchro).Choose({tuner, named}).Decline(synchro).Resolve();
    // If used, this trigger would set my Life Points to 4000.
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

// Three Dragons wait, but what fits decides: the Synchro Monster and two fillers leave two of five
// zones, and the restriction to one at a time leaves one.
TEST(SynchroTriggers, AsManyDragonsAsFitAreRevivedAndLendTheirAttack) {
  for (int count : {2, 1}) {
    Board board;
    Ready s(board, 29053656);
    board.Fill(me, LOCATION_MZONE, 2);
    Group dragons = board.Fill(me, LOCATION_GRAVE, 3, kDragonSynchro);
    if (count == 1) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    s.Summon().Trigger(s.card).ChooseAny(count).Resolve();
    EXPECT_EQ(dragons.FilterCount(&Card::IsOnField), count);
    // The Synchro Monster has 2600 of its own and gains 1500 per Dragon: 5600 with two, 4100 with
    // one.
    EXPECT_EQ(s.card.GetAttack(), 2600 + 1500 * count);
    // The effect leaves a restriction behind that the used Tuner falls under.
    EXPECT_FALSE(MaySummon(s.tuner));
  }
}

TEST(SynchroTriggers, AnotherDragonReturnsToNegateAMonsterEffect) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, 29053656);
  Card burner = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Ignition(burner, LOCATION_MZONE).Does(action::DamageOpponent(500)).Register();
  // With no other Dragon Synchro Monster to return, the negation is not offered and the 500 damage
  // goes through: 8000 becomes 7500.
  board.Activate(burner).NeverOffering(synchro).Resolve();
  Card dragon = board.Place(me, LOCATION_MZONE, kDragonSynchro);
  board.Activate(burner).Respond(synchro).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_EXTRA));
  // Still 7500: the second activation was negated, at the price of the Dragon that went back to
  // the Extra Deck.
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(SynchroTriggers, EachNormalMonsterInTheGraveyardAllowsAnotherTarget) {
  Board board;
  Ready s(board, 10515412);
  // Three targets are there, one more than allowed: one as a matter of course and one for the
  // Normal Monster just used as material. The Tuner is an Effect Monster and adds nothing.
  Group traps = board.Fill(opponent, LOCATION_SZONE, 3, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  int targeted = 0;
  for (Card trap : traps) {
    // Counts the targeting itself, since the destroyed cards alone would not show whether they
    // were targeted or merely picked at resolution.
    Watcher(trap, EVENT_BECOME_TARGET)
        .SetOperation([&targeted](const Call&) { ++targeted; })
        .Register();
  }
  s.Summon().Trigger(s.card).ChooseAny(2).Resolve();
  EXPECT_EQ(targeted, 2);
  EXPECT_EQ(traps.FilterCount(&Card::IsOnField), 1);
}

// Each of the two effects is used once a turn for all copies, and using one leaves the other.
TEST(SynchroTriggers, TheSpellAndTrapSynchrosEffectsAreEachUsedOnceATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, 10515412);
  Card second = board.Place(me, LOCATION_GRAVE, 10515412);
  Group traps = board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Group spells = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // There is no Normal Monster in the Graveyard, so a single Trap can be chosen.
  board.SummonByEffect(first).Trigger(first).Choose(traps[0]).Resolve();
  EXPECT_TRUE(traps[0].IsLocation(LOCATION_GRAVE));
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  // Having used its first effect does not keep this copy from using the second; that then closes
  // it to the other copy, which still has a Spell to take.
  board.Destroy(opponent, first).Trigger(first).Choose(spells[0]).Resolve();
  EXPECT_TRUE(spells[0].IsOnField());
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
  EXPECT_TRUE(spells[1].IsLocation(LOCATION_GRAVE) && traps[1].IsOnField());
}

// Takes the Set Spell through its life: no activation without a Normal Monster, activation with
// one, use of its effect after that monster is gone, and an ordinary way to the Graveyard.
TEST(SynchroTriggers, TheSetCardNeedsANormalMonsterOnlyUntilItIsActivated) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 10515412);
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Activation(spell).Register();
  // The handle is kept so that this effect can be asked about apart from the card's activation.
  Effect later = Ignition(spell, LOCATION_SZONE).Does(action::Recover(100)).Register();
  int targeted = 0;
  Watcher(spell, EVENT_BECOME_TARGET)
      .SetOperation([&targeted](const Call&) { ++targeted; })
      .Register();
  // Destroyed amid an effect that goes on after it, it still Sets the Spell.
  board.DestroyAmidEffect(opponent, synchro, board.Place(opponent, LOCATION_HAND))
      .Trigger(synchro)
      .Resolve();
  // The Spell is targeted when the trigger is used, not picked as it resolves.
  EXPECT_EQ(targeted, 1);
  EXPECT_TRUE(spell.IsOnField() && spell.IsFacedown());
  EXPECT_FALSE(board.CanActivate(spell));
  Card normal = board.Place(me, LOCATION_MZONE);
  board.Activate(spell).Resolve();
  board.Destroy(opponent, normal).Resolve();
  // The Normal Monster is destroyed by now, so the condition applies to the activation and not to
  // what the face-up card does later.
  EXPECT_TRUE(board.CanActivate(spell, later));
  board.Destroy(opponent, spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(SynchroTriggers, RankFoursReturnAndTheNextXyzMonsterDraws) {
  Board board;
  Ready s(board, 12948099);
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card rank_five = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 5});
  s.Summon().Trigger(s.card).Resolve();
  // Both players' Rank 4 monsters go back, mine included, while the Rank 5 stays. The two have no
  // Level given and take the default of 4 as their Rank.
  EXPECT_TRUE(mine.IsLocation(LOCATION_EXTRA) && theirs.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(rank_five.IsOnField());

  Card partner = board.Place(me, LOCATION_MZONE, {.level = 6});
  // The Synchro Monster is Level 6 itself and serves as one of the two materials, which is what
  // lends the draw.
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 6});
  Xyz::AddProcedure(xyz, {.level = 6});
  board.SpecialSummon(xyz).Choose({s.card, partner}).Resolve();
  // A plain Xyz Monster becomes an Effect Monster through the effect that it gains.
  EXPECT_TRUE(xyz.IsType(TYPE_EFFECT));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// The return takes whatever is a Rank 4 Xyz Monster on the field as it resolves: one banished and
// returned, or taken, while the link waits goes too, as it does once the Synchro itself has moved
// on; one whose Rank has become 3 stays.
TEST(SynchroTriggers, TheRankFourReturnReadsTheFieldAsItResolves) {
  struct Case {
    const char* what;
    // Both cards are passed in, so a row can disturb either the returned monster or the Synchro
    // Monster whose effect is waiting.
    std::function<void(Card xyz, Card synchro)> befalls;
    bool returned;
  };
  const Case cases[] = {
      {"banished and returned", [](Card xyz, Card) { BanishAndReturn(xyz); }, true},
      {"taken", [](Card xyz, Card) { TakeIt(xyz); }, true},
      {"the Synchro banished and returned", [](Card, Card synchro) { BanishAndReturn(synchro); },
       true},
      {"made Rank 3",
       [](Card xyz, Card synchro) {
         // The Synchro Monster is the handler of this effect, but it is registered on the Xyz
         // Monster and, being of the single type, changes that card's Rank.
         Effect rank = Effect::CreateEffect(synchro);
         rank.SetType(EFFECT_TYPE_SINGLE).SetCode(EFFECT_CHANGE_RANK).SetValue(3);
         xyz.RegisterEffect(rank);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    Ready s(board, 12948099);
    Card xyz = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
    s.Summon().Trigger(s.card).Meanwhile([&] { c.befalls(xyz, s.card); }).Resolve();
    EXPECT_EQ(xyz.IsLocation(LOCATION_EXTRA), c.returned);
  }
}

// The draw that it lends an Xyz Monster goes to the player who summoned it, though the monster is
// taken while the draw waits.
TEST(SynchroTriggers, TheLentDrawGoesToTheSummonerOfTheXyzMonster) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 12948099);
  Card partner = board.Place(me, LOCATION_MZONE, {.level = 6});
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 6});
  Xyz::AddProcedure(xyz, {.level = 6});
  // The Xyz Monster changes sides after the draw has gone on the chain. The one card drawn lands
  // in my hand and the opponent's stays empty.
  board.SpecialSummon(xyz).Choose({synchro, partner}).Meanwhile([&] { TakeIt(xyz); }).Resolve();
  EXPECT_TRUE(xyz.IsControler(opponent));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 0);
}

TEST(SynchroTriggers, TheFusionMaterialDraws) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 12948099);
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board
      .Do(me,
          [&](const Call&) {
            // Performs the Fusion Summon by hand in the order of a real one: name the material,
            // send it, then summon. The reasons given with the sending are what mark the card as
            // used for a Fusion.
            fusion.SetMaterial(synchro);
            Duel::SendtoGrave(synchro, REASON_EFFECT | REASON_MATERIAL | REASON_FUSION);
            Duel::SpecialSummon(fusion, me, {.type = SUMMON_TYPE_FUSION});
          })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// Uses the three effects in turn: the return of a Cyberse on its summon, the copying of a Level,
// and the search when it becomes Link Material. A second copy then finds the search already used
// in the turn.
TEST(SynchroTriggers, TheCyberseRecoversCopiesALevelAndSearchesAsLinkMaterial) {
  Board board;
  Ready s(board, 16926971);
  Card banished = board.Place(me, LOCATION_REMOVED, {.race = RACE_CYBERSE});
  s.Summon().Trigger(s.card).Offering({s.tuner, s.other, banished}).Choose(banished).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));

  Card same_level = board.Place(me, LOCATION_MZONE, {.race = RACE_CYBERSE, .level = 6});
  // The other Cyberse has the same Level 6, so copying it would change nothing and the effect
  // cannot be used. The Level 3 one makes it possible.
  EXPECT_FALSE(board.CanActivate(s.card));
  Card lower = board.Place(me, LOCATION_MZONE, {.race = RACE_CYBERSE, .level = 3});
  board.Activate(s.card).Resolve();
  EXPECT_EQ(s.card.GetLevel(), 3);

  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_AI}});
  // Of the same set but a Trap: the search passes it over, so the Spell comes without a choice.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_AI}});
  Card link = board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK, .level = 2});
  Link::AddProcedure(link, {.min = 2, .max = 2});
  board.SpecialSummon(link).Choose({s.card, same_level}).Trigger(s.card).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));

  Card second = board.Place(me, LOCATION_MZONE, 16926971, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card next = board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK, .level = 2});
  Link::AddProcedure(next, {.min = 2, .max = 2});
  // Another Spell to find, so that the second copy's silence is not for want of one.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_AI}});
  board.SpecialSummon(next).Choose({second, lower}).NeverOffering(second).Resolve();
  EXPECT_TRUE(next.IsOnField());
}

TEST(SynchroTriggers, TheDragonForcesBattleAndSilencesTheOpponentDuringIt) {
  Board board;
  Ready s(board, 18969888);
  Card hidden = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  s.Summon().Trigger(s.card).Resolve();
  // The opponent's face-down monster is turned to face-up Attack Position and made to attack; the
  // dragon itself carries no such duty.
  EXPECT_EQ(hidden.GetPosition(), POS_FACEUP_ATTACK);
  EXPECT_TRUE(hidden.IsHasEffect(EFFECT_MUST_ATTACK) && !s.card.IsHasEffect(EFFECT_MUST_ATTACK));
  Quick(hidden, LOCATION_MZONE).Does(action::Recover(100)).Register();
  // Usable outside the battle, so its absence during the dragon's attack is the silencing and not
  // some condition of its own.
  EXPECT_TRUE(board.CanActivate(hidden));
  board.ToBattlePhase().Resolve();
  board.Attack(s.card, hidden).NeverOffering(hidden).Resolve();
}

TEST(SynchroTriggers, ThreeAttacksReviveOneDragonInADuel) {
  Board board;
  Card dragon = board.Place(me, LOCATION_GRAVE, 18969888);
  Card copy = board.Place(me, LOCATION_GRAVE, 18969888);
  // Attack directly, ten times in all, so 100 ATK keeps the opponent far from losing: 10 x 100 =
  // 1000.
  Group attackers = board.Fill(me, LOCATION_MZONE, 3, {.attack = 100});
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  auto attack_with = [&](int count) {
    for (int i = 0; i < count; ++i) board.Attack(attackers[i]).Resolve();
  };
  auto next_turn = [&] {
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
  };
  // Two attacks in each of two turns make four, but the condition needs three in the same turn, so
  // nothing carries over.
  for (int turn = 0; turn < 2; ++turn) {
    attack_with(2);
    EXPECT_FALSE(board.CanActivate(dragon));
    next_turn();
  }
  attack_with(3);
  board.Activate(dragon).Yes().Choose(trap).Resolve();
  EXPECT_TRUE(dragon.IsOnField() && trap.IsLocation(LOCATION_GRAVE));
  next_turn();
  attack_with(3);
  // Three attacks have been made again in a new turn; what bars the copy is that the effect has
  // been used once in this duel.
  EXPECT_FALSE(board.CanActivate(copy));
}

// The Synchro Monster is Level 6 from 2 + 4, with two Tuners as materials. Marking one as able to
// serve as a non-Tuner settles which of them was the Tuner, and that one's Level is added with
// option 0 or taken off with option 1.
TEST(SynchroTriggers, TheLevelMovesByThatOfTheMonsterUsedAsTuner) {
  constexpr Passcode kCode = 21915012;
  struct Case {
    Code on_small, on_large;  // the Level 2 and the Level 4 material, both Tuners
    // True when either monster could have been the Tuner, so the player has to say which.
    bool asks;
    int option, level;
  };
  // The rows work out as 6 + 2 = 8 with the small one as Tuner, 6 - 4 = 2 with the large one, and
  // 6 + 4 = 10 when the large one is picked.
  const Case cases[] = {
      {{}, EFFECT_NONTUNER, false, 0, 8},
      {EFFECT_NONTUNER, {}, false, 1, 2},
      {EFFECT_NONTUNER, EFFECT_NONTUNER, true, 0, 10},
  };
  for (const Case& c : cases) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kCode);
    Card small = board.Place(me, LOCATION_MZONE, kTuner);
    Card large = board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER});
    if (c.on_small != Code()) board.Affect(small, c.on_small);
    if (c.on_large != Code()) board.Affect(large, c.on_large);
    Play play = board.SpecialSummon(synchro).Choose({small, large});
    (c.asks ? play.Choose(large) : play).Option(c.option).Resolve();
    EXPECT_EQ(synchro.GetLevel(), c.level);
    // The ATK follows the changed Level: 200 + 400 x 8 = 3400 in the first row.
    EXPECT_EQ(synchro.GetAttack(), 200 + 400 * c.level);
  }
}

// An effect that only treats it as Synchro Summoned brings no Tuner, and the Level recorded for an
// earlier life is not the new card's.
TEST(SynchroTriggers, TheLevelStaysForASynchroSummonWithoutMaterials) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, 21915012);
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 4});
  board.SpecialSummon(synchro).Choose({tuner, other}).Option(0).Resolve();
  // The rest depends on a Level of 2 really having been recorded for the Tuner: a stale record
  // would show up as 8 again.
  ASSERT_EQ(synchro.GetLevel(), 8);
  board.Do(me, [&](const Call&) { Duel::SendtoDeck(synchro, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  // Counts as a Synchro Summon but brings no materials, so there is no Tuner to go by and no
  // option to answer.
  board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO, .ignore_revive_limit = true})
      .Resolve();
  EXPECT_TRUE(synchro.IsSynchroSummoned());
  EXPECT_EQ(synchro.GetLevel(), 6);
}

TEST(SynchroTriggers, LevelsChangeOnlyOnAFaceupCard) {
  {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, 21915012);
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
    Card other = board.Place(me, LOCATION_MZONE);
    // No option is answered: face-down by the time the link resolves, the card has no Level to
    // change.
    board.SpecialSummon(synchro)
        .Choose({tuner, other})
        .Meanwhile([&] { TurnFaceDown(synchro); })
        .Resolve();
    EXPECT_EQ(synchro.GetLevel(), 6);
  }
  {
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, 16926971, {.summoned = SUMMON_TYPE_SYNCHRO});
    board.Place(me, LOCATION_MZONE, {.race = RACE_CYBERSE, .level = 3});
    board.Activate(synchro).Meanwhile([&] { TurnFaceDown(synchro); }).Resolve();
    EXPECT_EQ(synchro.GetLevel(), synchro.GetOriginalLevel());
  }
}

TEST(SynchroTriggers, ATunerWithTwoLevelsCountsAsTheOneUsed) {
  for (int used : {1, 3}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, 21915012);
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
    // Leaves one way to reach 6: a Level 5 partner needs the Tuner as 1, a Level 3 partner needs
    // it as 3. The result is then 6 + 1 = 7 or 6 + 3 = 9, where the printed Level would give 8.
    Card other = board.Place(me, LOCATION_MZONE, {.level = 6 - used});
    // Two Levels packed into one value, 1 in the lower sixteen bits and 3 in the upper. The
    // printed Level 2 is not among them.
    board.Affect(tuner, EFFECT_SYNCHRO_LEVEL, 3 << 16 | 1);
    board.SpecialSummon(synchro).Choose({tuner, other}).Option(0).Resolve();
    EXPECT_EQ(synchro.GetLevel(), 6 + used);
  }
}

TEST(SynchroTriggers, WithoutATunerTheLevelStays) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, 21915012);
  Card material = board.Place(me, LOCATION_GRAVE);
  board
      .Do(me,
          [&](const Call&) {
            // The material has to be named before the summon, since the trigger looks at it
            // afterwards. It is no Tuner, so the Level stays 6.
            synchro.SetMaterial(material);
            Duel::SpecialSummon(synchro, me, {.type = SUMMON_TYPE_SYNCHRO});
          })
      .Resolve();
  EXPECT_TRUE(synchro.IsOnField() && synchro.IsLevel(6));
}

// The new monster that an earlier link's cost banished and returned before the burn took it as
// its target, or that is banished and returned while the burn waits, is another card: it burns
// nothing and brings no search.
TEST(SynchroTriggers, TheSynchroMaterialBurnsNothingForANewMonsterThatMovedOn) {
  for (bool before : {true, false}) {
    Board board;
    Card material = board.Place(me, LOCATION_MZONE, 21915012, {.summoned = SUMMON_TYPE_SYNCHRO});
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
    Card next = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 8});
    Synchro::AddProcedure(next);
    // Would be found by the search if the burn went through, so its staying in the Deck means
    // something.
    Card wanted = board.Place(me, LOCATION_DECK, {.level = 8, .defense = 600});
    if (before) {
      Card holder = board.Place(me, LOCATION_MZONE);
      // Gives the holder a trigger on the same summon whose cost moves the new monster, so it is a
      // different card before the burn can take it as its target.
      BanishesAndReturnsOn(holder, EVENT_SPSUMMON_SUCCESS, next);
      board.SpecialSummon(next).Choose({material, tuner}).Forced(holder).Resolve();
    } else {
      board.SpecialSummon(next)
          .Choose({material, tuner})
          .Meanwhile([&] { BanishAndReturn(next); })
          .Resolve();
    }
    EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << (before ? "before" : "while it waits");
    EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  }
}

// The new monster is Level 8, from 6 + 2, and the burn for it is 800. The search comes after
// damage that was really dealt: with the opponent shielded there is none, and no question about
// the search either.
TEST(SynchroTriggers, TheSynchroMaterialBurnsAndSearchesAfterRealDamage) {
  for (bool shielded : {false, true}) {
    Board board;
    Card material = board.Place(me, LOCATION_MZONE, 21915012, {.summoned = SUMMON_TYPE_SYNCHRO});
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
    Card next = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 8});
    Synchro::AddProcedure(next);
    Card wanted = board.Place(me, LOCATION_DECK, {.level = 8, .defense = 600});
    // The same DEF but Level 9, one off the new monster's Level, so the search has a single
    // candidate.
    board.Place(me, LOCATION_DECK, {.level = 9, .defense = 600});
    if (shielded) board.Place(opponent, LOCATION_MZONE, 25165047);
    Play play = board.SpecialSummon(next).Choose({material, tuner});
    (shielded ? play : play.Yes()).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), shielded ? 8000 : 7200);
    EXPECT_EQ(wanted.IsLocation(LOCATION_HAND), !shielded);
  }
}

TEST(SynchroTriggers, TheSynchroMaterialBurnsOncePerTurnForAllCopies) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, 21915012, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card second = board.Place(me, LOCATION_MZONE, 21915012, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card first_tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card second_tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card first_new = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 8});
  Card second_new = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 8});
  Synchro::AddProcedure(first_new);
  Synchro::AddProcedure(second_new);
  board.SpecialSummon(first_new).Choose({first, first_tuner}).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  // The second material is used under the same conditions, and the Life Points stay at the 7200
  // left by the first burn.
  board.SpecialSummon(second_new).Choose({second, second_tuner}).NeverOffering(second).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
}

// Under rules where a card's own trigger follows it, the material is Special Summoned back from
// the Graveyard before its trigger's window, which makes it forget the monster that it was
// material for; the trigger's event still knows that monster.
TEST(SynchroTriggers, TheSynchroMaterialBurnsByTheNewMonsterAfterItCameBack) {
  Board board({.mode = DUEL_MODE_MR4});
  Card material = board.Place(me, LOCATION_MZONE, 21915012, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card next = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 8});
  Card wanted = board.Place(me, LOCATION_DECK, {.level = 8, .defense = 600});
  Card synchro = board.PlaceQuick(
      me, TYPE_SPELL, {.operation = [=](const Call&) {
        Group materials = Group(material) + tuner;
        next.SetMaterial(materials);
        Duel::SendtoGrave(materials, REASON_EFFECT | REASON_MATERIAL | REASON_SYNCHRO);
        Duel::SpecialSummon(next, me, {.type = SUMMON_TYPE_SYNCHRO});
      }});
  // This effect goes on the chain first and the Spell answers it, so the Spell resolves first. The
  // material is therefore in the Graveyard by the time this effect brings it back.
  board.Do(me, [material](const Call&) { Duel::SpecialSummon(material, me, {}); })
      .Respond(synchro)
      .Forced(material)
      .Yes()
      .Resolve();
  // Makes sure of the situation under test: the material is back and no longer names the card that
  // it was sent for.
  ASSERT_TRUE(material.IsLocation(LOCATION_MZONE) && !material.GetReasonCard());
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

// Two cards are sent for three materials, one fewer than were used. The third card in the Deck is
// neither Insect nor Plant and is not offered.
TEST(SynchroTriggers, ThreeMaterialsSendTwoAndThePlantIsATunerForTheTurn) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, 24634594);
  Group materials =
      board.Fill(me, LOCATION_MZONE, 2, {.level = 2}) + board.Place(me, LOCATION_MZONE, kTuner);
  Card insect = board.Place(me, LOCATION_DECK, {.race = RACE_INSECT});
  Card plant = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT});
  board.Place(me, LOCATION_DECK);
  board.SpecialSummon(synchro)
      .Choose(materials)
      .Trigger(synchro)
      .Offering({insect, plant})
      .Choose({insect, plant})
      .Resolve();
  EXPECT_TRUE(insect.IsLocation(LOCATION_GRAVE) && plant.IsLocation(LOCATION_GRAVE));
  // On the field by another kind of summon, it cannot use the effect that makes a Tuner; the
  // Synchro Summoned copy can.
  Card revived = board.Place(me, LOCATION_MZONE, 24634594, {.summoned = SUMMON_TYPE_SPECIAL});
  EXPECT_FALSE(board.CanActivate(revived));
  board.Activate(synchro).Choose(synchro).Resolve();
  EXPECT_TRUE(synchro.IsType(TYPE_TUNER));
  // Adds a fresh target, so that the refusal can only come from the use already made this turn.
  board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT});
  EXPECT_FALSE(board.CanActivate(synchro)) << "a second time in the turn";
  board.EndTurn().Resolve();
  EXPECT_FALSE(synchro.IsType(TYPE_TUNER));
}

// The Synchro Monster is banished and then returned to the Graveyard, which makes it forget its
// materials: before its trigger's window, under rules where the trigger goes with it, or before the
// sending resolves. The number is the one that its summon had.
TEST(SynchroTriggers, TheSendingCountsTheMaterialsOfASynchroThatMovedOn) {
  for (bool before_its_window : {true, false}) {
    SCOPED_TRACE(before_its_window);
    Board board({.mode = DUEL_MODE_MR4});
    Card synchro = board.Place(me, LOCATION_EXTRA, 24634594);
    Group materials = board.Fill(me, LOCATION_GRAVE, 3);
    Card insect = board.Place(me, LOCATION_DECK, {.race = RACE_INSECT});
    Card plant = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT});
    auto move_on = [synchro] {
      // Leaving the Graveyard's side of the game and coming back makes it forget its materials,
      // which is checked below before the result.
      Duel::Remove(synchro, POS_FACEUP, REASON_EFFECT);
      Duel::SendtoGrave(synchro, REASON_EFFECT | REASON_RETURN);
    };
    board
        .Do(me,
            [=](const Call&) {
              synchro.SetMaterial(materials);
              Duel::SpecialSummon(synchro, me, {.type = SUMMON_TYPE_SYNCHRO});
              // Separates the summon from what follows, so that moving the card on does not count
              // as happening at the same time.
              Duel::BreakEffect();
              if (before_its_window) move_on();
            })
        .Trigger(synchro)
        .Meanwhile([=] {
          if (!before_its_window) move_on();
        })
        .Choose({insect, plant})
        .Resolve();
    // With the materials forgotten, counting them now would give 0 and send nothing. Two cards
    // sent mean that the 3 of the summon was kept.
    ASSERT_TRUE(synchro.IsLocation(LOCATION_GRAVE) && synchro.GetMaterialCount() == 0);
    EXPECT_TRUE(insect.IsLocation(LOCATION_GRAVE) && plant.IsLocation(LOCATION_GRAVE));
  }
}

TEST(SynchroTriggers, ATargetTurnedFaceDownIsNoTuner) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 24634594, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card plant = board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT});
  board.Activate(synchro).Choose(plant).Meanwhile([&] { TurnFaceDown(plant); }).Resolve();
  // Turned up again before it is asked about, so that being face-down is not what hides the type.
  board.ChangePosition(me, plant, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(plant.IsType(TYPE_TUNER));
}

TEST(SynchroTriggers, ASingleMaterialLeavesNothingToSend) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, 24634594);
  Card material = board.Place(me, LOCATION_GRAVE);
  board.Place(me, LOCATION_DECK, {.race = RACE_INSECT});
  board
      .Do(me,
          [&](const Call&) {
            // One material gives 1 - 1 = 0 cards to send, so the trigger is not offered although
            // an Insect is in the Deck.
            synchro.SetMaterial(material);
            Duel::SpecialSummon(synchro, me, {.type = SUMMON_TYPE_SYNCHRO});
          })
      .NeverOffering(synchro)
      .Resolve();
  EXPECT_TRUE(synchro.IsOnField());
}

TEST(SynchroTriggers, LifePointsAreSetAndTwoTunersLeaveAMarkForTheTurn) {
  // The named material is once a plain Synchro Monster and once a Tuner as well. Only in the
  // second case were two Tuners used, and the mark appears and lasts until the end of the turn.
  for (CardType type : {TYPE_SYNCHRO, TYPE_SYNCHRO | TYPE_TUNER}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, 25165047);
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
    Card named = board.Place(me, LOCATION_MZONE, {.code = 2403771, .type = type, .level = 6});
    board.SpecialSummon(synchro).Choose({tuner, named}).Trigger(synchro).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 4000);
    EXPECT_EQ(!synchro.IsHasEffect(EFFECT_MULTIPLE_TUNERS), type == TYPE_SYNCHRO);
    board.EndTurn().Resolve();
    EXPECT_FALSE(synchro.IsHasEffect(EFFECT_MULTIPLE_TUNERS));
  }
}

TEST(SynchroTriggers, AnEquipSpellMayBeBanishedInPlaceOfTheDragon) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 25165047);
  Group equips = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_SPELL | TYPE_EQUIP});
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(synchro, wall).Yes().Choose(equips[0]).Resolve();
  EXPECT_TRUE(synchro.IsOnField() && equips[0].IsLocation(LOCATION_REMOVED));
  // The dragon loses the battle by 300, from 2700 against 3000. It is kept from destruction by the
  // banished Equip Spell, not from the battle damage.
  EXPECT_EQ(Duel::GetLP(me), 7700);
  board.Destroy(opponent, synchro).By(me).No().Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE) && equips[1].IsLocation(LOCATION_GRAVE));
}

// Three cards lie in the Graveyard, but two in the opponent's hand allow two to be banished, and
// an empty hand allows none. The ATK rises by 200 per card: 2000 + 200 x 2 = 2400.
TEST(SynchroTriggers, TheOpponentsHandBoundsTheBanishing) {
  for (int hand : {0, 2}) {
    Board board;
    Ready s(board, 26304459);
    board.Fill(opponent, LOCATION_HAND, hand);
    // On the field rather than in the Graveyard, so it must not appear among the cards offered.
    board.Place(opponent, LOCATION_MZONE);
    Group grave = board.Fill(opponent, LOCATION_GRAVE, 3);
    Play play = s.Summon();
    (hand ? play.Offering({grave[0], grave[1], grave[2]}).ChooseAny(hand) : play).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), hand);
    EXPECT_EQ(s.card.GetAttack(), 2000 + 200 * hand);
  }
}

TEST(SynchroTriggers, TurnedFaceDownTheBanisherGainsNothing) {
  Board board;
  Ready s(board, 26304459);
  board.Place(opponent, LOCATION_HAND);
  Group grave = board.Fill(opponent, LOCATION_GRAVE, 2);
  s.Summon().Meanwhile([&] { TurnFaceDown(s.card); }).Choose(grave[0]).Resolve();
  // The banishing does not depend on the Synchro Monster being face-up; only its gain does.
  EXPECT_TRUE(grave[0].IsLocation(LOCATION_REMOVED));
  board.ChangePosition(me, s.card, POS_FACEUP_ATTACK).Resolve();
  // Had the gain been applied, it would be 2200 for the one card.
  EXPECT_EQ(s.card.GetAttack(), 2000);
}

TEST(SynchroTriggers, ThreeOpposingCardsReturnToTheHand) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, 27315304);
  // Three materials, 3 + 3 + 2 for Level 8. The first Choose below answers for them and the second
  // for the opponent's cards, monsters and Trap alike.
  Group materials =
      board.Fill(me, LOCATION_MZONE, 2, {.level = 3}) + board.Place(me, LOCATION_MZONE, kTuner);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2) +
                 board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  board.SpecialSummon(synchro)
      .Choose(materials)
      .Offering({theirs[0], theirs[1], theirs[2]})
      .Choose(theirs)
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 3);
}

}  // namespace

// What the triggers summon, search or send at resolution is declared for no player, whoever
// Synchro Summons the card: here the opponent does.
TEST(SynchroTriggers, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  // Builds an inspection for a category and the places it may draw on. Both are copied into the
  // inner lambda, which runs only when the play resolves, after this call has returned.
  auto from = [](Category category, Location places) {
    return [=] { ExpectDeclaredFrom(0, category, 1, PLAYER_0, places); };
  };
  {
    SCOPED_TRACE("the material brought back as a Tuner");
    Board board({.turn_player = opponent});
    Ready s(board, 15123983, opponent);
    Card discarded = board.Place(opponent, LOCATION_HAND);
    s.Summon()
        .Trigger(s.card)
        .Choose(discarded)
        .Inspect(from(CATEGORY_SPECIAL_SUMMON, LOCATION_GRAVE))
        .Choose(s.other)
        .Resolve();
  }
  {
    SCOPED_TRACE("the Cyberse Tuner");
    Board board({.turn_player = opponent});
    Ready s(board, 25200959, opponent);
    Card in_hand = board.Place(opponent, LOCATION_HAND, {.type = TYPE_TUNER, .race = RACE_CYBERSE});
    s.Summon()
        .Trigger(s.card)
        .Inspect(from(CATEGORY_SPECIAL_SUMMON, LOCATION_GRAVE | LOCATION_HAND))
        .Choose(in_hand)
        .Resolve();
  }
  {
    SCOPED_TRACE("the Level 2 swarm");
    Board board({.turn_player = opponent});
    Ready s(board, 25472513, opponent);
    board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 2});
    s.Summon()
        .Trigger(s.card)
        .Inspect(from(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_GRAVE))
        .ChooseAny(1)
        .Resolve();
  }
  {
    SCOPED_TRACE("the Dragon Synchro revival");
    Board board({.turn_player = opponent});
    Ready s(board, 29053656, opponent);
    board.Place(opponent, LOCATION_GRAVE, kDragonSynchro);
    s.Summon().Trigger(s.card).Inspect(from(CATEGORY_SPECIAL_SUMMON, LOCATION_GRAVE)).Resolve();
  }
  {
    SCOPED_TRACE("the Cyberse's search as Link Material");
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_MZONE, 16926971, {.summoned = SUMMON_TYPE_SYNCHRO});
    Card other = board.Place(opponent, LOCATION_MZONE, {.race = RACE_CYBERSE});
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_AI}});
    Card link = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_LINK, .level = 2});
    Link::AddProcedure(link, {.min = 2, .max = 2});
    board.SpecialSummon(link)
        .Choose({c, other})
        .Trigger(c)
        .Inspect(from(CATEGORY_TOHAND, LOCATION_DECK))
        .Resolve();
  }
  {
    SCOPED_TRACE("the Synchro Material's possible search");
    Board board({.turn_player = opponent});
    Card material =
        board.Place(opponent, LOCATION_MZONE, 21915012, {.summoned = SUMMON_TYPE_SYNCHRO});
    Card tuner = board.Place(opponent, LOCATION_MZONE, kTuner);
    Card next = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 8});
    Synchro::AddProcedure(next);
    board.Place(opponent, LOCATION_DECK, {.level = 8, .defense = 600});
    board.SpecialSummon(next)
        .Choose({material, tuner})
        .Inspect([] {
          // Declared as possible rather than certain, because the search depends on the damage and
          // on the player's answer.
          std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(0, CATEGORY_TOHAND);
          // Leaves the lambda before the optional is read if nothing was declared.
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                    std::tuple(1, PLAYER_0, LOCATION_DECK));
        })
        .Yes()
        .Resolve();
  }
  {
    SCOPED_TRACE("the Insect or Plant send");
    Board board({.turn_player = opponent});
    Card synchro = board.Place(opponent, LOCATION_EXTRA, 24634594);
    Group materials = board.Fill(opponent, LOCATION_MZONE, 2, {.level = 2}) +
                      board.Place(opponent, LOCATION_MZONE, kTuner);
    board.Place(opponent, LOCATION_DECK, {.race = RACE_INSECT});
    board.SpecialSummon(synchro)
        .Choose(materials)
        .Trigger(synchro)
        .Inspect(from(CATEGORY_TOGRAVE, LOCATION_DECK))
        .Resolve();
  }
}
