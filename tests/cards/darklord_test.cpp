/*
 * Plays duels on a Board for a second family of cards and for the Graveyard copy that three of
 * them share. Most tests surround the right card with near misses that fail a single condition, so
 * an offered list or a refused activation points to the rule that decided it. Choices come first,
 * Meanwhile alters the duel before the resolution, and the checks follow Resolve. Limits are
 * tested by restoring every other condition before asking CanActivate again.
 */
#include "board.h"

namespace {

// kSetter, kPiercer and kDiscarder also carry the copy of a Spell or Trap, so one loop can run the
// same test on the three.
constexpr Passcode kSetter = 10136446, kRecruiter = 10426067, kReviver = 11260714;
constexpr Passcode kRevival = 14517422, kPiercer = 18168997, kDiscarder = 25339070;
constexpr Passcode kCaller = 25451652;
// Meets the set, attribute and race conditions tested below at once. Tests that need a near miss
// write their own Plain with one of these properties changed or left out.
const Plain kDarklord = {.type = TYPE_EFFECT,
                         .setcodes = {SET_DARKLORD},
                         .attribute = ATTRIBUTE_DARK,
                         .race = RACE_FAIRY,
                         .level = 4};

// ---- The copy of a Darklord Spell or Trap from the Graveyard

TEST(Darklord, TheCopyAppliesTheSpellWithoutItsCostAndShufflesItAway) {
  for (Passcode copier : {kSetter, kPiercer, kDiscarder}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, copier);
    // This Spell and the monster below each have a double placed further down, so both choices are
    // real ones between equal candidates.
    Card spell = board.Place(me, LOCATION_GRAVE, kRevival);
    Card fallen = board.Place(me, LOCATION_GRAVE, kDarklord);
    Card plain = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
    board.Place(me, LOCATION_GRAVE, kRevival);
    board.Place(me, LOCATION_GRAVE, kDarklord);
    board.Activate(card).Choose(spell).Choose(fallen).Resolve();
    // The copy itself costs 1000: 8000 - 1000 = 7000.
    EXPECT_EQ(Duel::GetLP(me), 7000);
    EXPECT_TRUE(fallen.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
    // Another Spell and another Darklord still lie in the Graveyard, so the refusal comes from the
    // use already made.
    EXPECT_FALSE(board.CanActivate(card));
  }
}

TEST(Darklord, TheCopyNeedsASpellThatCouldBeUsedNowAndLeavesAGoneOneAlone) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kPiercer);
  Card spell = board.Place(me, LOCATION_GRAVE, kRevival);
  EXPECT_FALSE(board.CanActivate(card));  // no Darklord to revive
  Card fallen = board.Place(me, LOCATION_GRAVE, kDarklord);
  // The Spell is banished before the resolution. Its effect must then not be applied, and it must
  // stay banished instead of going to the Deck.
  board.Activate(card).Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST(Darklord, EachCopierCountsItsOwnCopy) {
  Board board;
  Card setter = board.Place(me, LOCATION_MZONE, kSetter);
  Card piercer = board.Place(me, LOCATION_MZONE, kPiercer);
  Card second = board.Place(me, LOCATION_MZONE, kPiercer);
  // Two Spells and two Darklords, so one of each remains after the first copy and the checks below
  // measure only the limits.
  board.Place(me, LOCATION_GRAVE, kRevival);
  board.Place(me, LOCATION_GRAVE, kRevival);
  board.Fill(me, LOCATION_GRAVE, 2, kDarklord);
  board.Activate(piercer).ChooseAny().ChooseAny().Resolve();
  // Another copy of the same card is refused while a different copier is still free: the use is
  // counted by card name, apart for each name.
  EXPECT_FALSE(board.CanActivate(second));
  EXPECT_TRUE(board.CanActivate(setter));
}

// ---- The Fusion monster

TEST(Darklord, TheFusionSetsASpellAndATrapAndWithOneZoneOnlyWithAFieldSpell) {
  const Plain spell = {.type = TYPE_SPELL, .setcodes = {SET_DARKLORD}};
  const Plain trap = {.type = TYPE_TRAP, .setcodes = {SET_DARKLORD}};
  const Plain field = {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_DARKLORD}};
  struct Case {
    int taken_zones;
    bool with_field, offered;
  };
  // Only the first element spells out Case; the list takes its type from it and the bare braces
  // convert. With four of the five zones taken, a Spell and a Trap would need two and have one. A
  // Field Spell goes to its own zone, which leaves the last one to the Trap.
  for (auto [taken_zones, with_field, offered] :
       {Case{0, false, true}, {4, false, false}, {4, true, true}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, kSetter);
    board.Fill(me, LOCATION_SZONE, taken_zones, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card s = board.Place(me, LOCATION_DECK, with_field ? field : spell);
    Card t = board.Place(me, LOCATION_DECK, trap);
    // A Trap outside the set, which must not be taken for the one Choose names.
    board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
    Play play = board.SummonByEffect(fusion, {.type = SUMMON_TYPE_FUSION});
    if (offered) {
      play.Trigger(fusion).Choose({s, t}).Resolve();
      EXPECT_TRUE(s.IsFacedown() && s.IsOnField() && t.IsFacedown() && t.IsOnField());
      EXPECT_TRUE(s.IsControler(me) && t.IsControler(me));
    } else {
      // No Trigger is stated, since the effect should not be offered at all; the Spell staying in
      // the Deck confirms it.
      play.Resolve();
      EXPECT_TRUE(s.IsLocation(LOCATION_DECK));
    }
  }
}

TEST(Darklord, TheFusionSetsOnlyWhenFusionSummonedAndMayDecline) {
  // Both passes leave the Deck untouched for different reasons: in the first the trigger is
  // offered and declined, in the second the summon is no Fusion Summon and nothing is offered.
  for (bool fusion_summon : {true, false}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, kSetter);
    Card s = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DARKLORD}});
    board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_DARKLORD}});
    Play play = board.SummonByEffect(
        fusion,
        {.type = fusion_summon ? SUMMON_TYPE_FUSION : SUMMON_TYPE_NONE, .ignore_conditions = true});
    // Decline returns a Play meant for further chaining. The cast drops it, and the calls go on
    // through the named variable.
    if (fusion_summon) (void)play.Decline(fusion);
    play.Resolve();
    EXPECT_TRUE(s.IsLocation(LOCATION_DECK));
  }
}

TEST(Darklord, TheFusionTakesTwoDarkFairiesOfLevelSixOrMore) {
  struct Case {
    Attribute attribute;
    Race race;
    int level;
    bool fused;
  };
  // The first row is exactly at the limit with Level 6. Each of the others misses one condition:
  // attribute, race, or a Level of 5.
  for (auto [attribute, race, level, fused] : {Case{ATTRIBUTE_DARK, RACE_FAIRY, 6, true},
                                               {ATTRIBUTE_LIGHT, RACE_FAIRY, 6, false},
                                               {ATTRIBUTE_DARK, RACE_FIEND, 6, false},
                                               {ATTRIBUTE_DARK, RACE_FAIRY, 5, false}}) {
    Board board;
    board.Place(me, LOCATION_EXTRA, kSetter);
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    // Gives a plain Spell a Fusion Summon effect with default settings, so whether it can be
    // activated depends on the materials in hand.
    Fusion::RegisterSummonEff(spell, {});
    // This material always fits, so the answer turns on the second one alone.
    board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .race = RACE_FAIRY, .level = 7});
    board.Place(me, LOCATION_HAND, {.attribute = attribute, .race = race, .level = level});
    EXPECT_EQ(board.CanActivate(spell), fused);
  }
}

// ---- The recruiter

TEST(Darklord, TheRecruiterCallsAnotherDarklordAndThenOnlyFairiesMayCome) {
  Board board;
  Card recruiter = board.Place(me, LOCATION_HAND, kRecruiter);
  // A copy of the recruiter in the Deck, which Offering must leave out.
  board.Place(me, LOCATION_DECK, kRecruiter);
  Card called = board.Place(me, LOCATION_DECK, kDarklord);
  // Offered although it is a Warrior, because the limit to Fairies starts only after the call has
  // resolved.
  Card warrior = board.Place(me, LOCATION_DECK, {.setcodes = {SET_DARKLORD}});
  board.Summon(recruiter).Trigger(recruiter).Offering({called, warrior}).Choose(called).Resolve();
  EXPECT_TRUE(called.IsPosition(POS_FACEUP_DEFENSE));
  Card fairy = board.Place(me, LOCATION_HAND, {.race = RACE_FAIRY});
  Card other = board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  // The limit binds me and spares Fairies; the opponent may still summon a default card, which is
  // no Fairy.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, fairy));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, other));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND)));
  // The marker mirrors the lock, on the player's side only.
  const Plain extra = {.type = TYPE_EFFECT | TYPE_FUSION, .race = RACE_WARRIOR};
  // The marker must be on my Warrior Fusion, and on neither the opponent's nor my Fairy Fusion.
  Card mine = board.Place(me, LOCATION_EXTRA, extra);
  Card theirs = board.Place(opponent, LOCATION_EXTRA, extra);
  Card fairy_fusion =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .race = RACE_FAIRY});
  EXPECT_TRUE(mine.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_FALSE(theirs.IsHasEffect(CARD_CLOCK_LIZARD) ||
               fairy_fusion.IsHasEffect(CARD_CLOCK_LIZARD));
  // The Special Summon trigger shares the count.
  Card second = board.Place(me, LOCATION_HAND, kRecruiter);
  board.SummonByEffect(second).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_DECK));
}

TEST(Darklord, TheRecruiterMayBeDeclined) {
  Board board;
  Card recruiter = board.Place(me, LOCATION_HAND, kRecruiter);
  Card called = board.Place(me, LOCATION_DECK, kDarklord);
  board.Summon(recruiter).Decline(recruiter).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
  // A default card, no Fairy, may still be summoned: the limit comes with the call, so declining
  // leaves the player free.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

TEST(Darklord, TheRecruiterRecoversFromTheGraveyardBesideADarkFairyFusion) {
  struct Case {
    Attribute attribute;
    CardType kind;
    bool offered;
  };
  // The second row fails on the attribute, the third on the kind of monster; the race is the same
  // in all of them.
  for (auto [attribute, kind, offered] : {Case{ATTRIBUTE_DARK, TYPE_FUSION, true},
                                          {ATTRIBUTE_LIGHT, TYPE_FUSION, false},
                                          {ATTRIBUTE_DARK, TYPE_SYNCHRO, false}}) {
    Board board;
    Card recruiter = board.Place(me, LOCATION_GRAVE, kRecruiter);
    board.Place(
        me, LOCATION_MZONE,
        {.type = TYPE_EFFECT | kind, .attribute = attribute, .race = RACE_FAIRY, .level = 8});
    Card quick = board.Place(me, LOCATION_GRAVE,
                             {.type = TYPE_SPELL | TYPE_QUICKPLAY, .setcodes = {SET_FORBIDDEN}});
    // Same set as the Quick-Play Spell but an ordinary one, so it must be missing from the offer.
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_FORBIDDEN}});
    Card trap = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_DARKLORD}});
    ASSERT_EQ(board.CanActivate(recruiter), offered);
    if (!offered) continue;
    board.Activate(recruiter).Offering({quick, trap}).Choose(trap).Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(recruiter.IsLocation(LOCATION_REMOVED));
    // The Quick-Play Spell is still there to recover, so the second recruiter is refused because
    // the copies share one use.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kRecruiter)));
  }
}

// ---- The reviver, the revival Spell, the discarder and the caller

TEST(Darklord, TheReviverAnswersOnlyItsRevivalFromTheGraveyard) {
  // The same summon is made from the Graveyard and from the hand; only the first may start the
  // trigger.
  for (Location from : {LOCATION_GRAVE, LOCATION_HAND}) {
    Board board;
    Card reviver = board.Place(me, from, kReviver);
    // Must not be offered: the effect passes over other copies of itself, just as it passes over
    // the Warrior below.
    board.Place(me, LOCATION_GRAVE, kReviver);
    // Fills the opponent's five Main Monster Zones, so the test also shows that a full field on
    // that side does not hinder the summon to mine.
    board.Fill(opponent, LOCATION_MZONE, 5);
    Card fairy = board.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY});
    board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
    Play play = board.SummonByEffect(reviver);
    if (from == LOCATION_GRAVE) (void)play.Trigger(reviver).Offering({fairy}).Choose(fairy);
    play.Resolve();
    EXPECT_EQ(fairy.IsOnField(), from == LOCATION_GRAVE);
  }
}

TEST(Darklord, TheReviverAnswersARevivalInTheDamageStep) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  Card fairy = board.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY});
  Card attacker = board.Place(me, LOCATION_MZONE);
  // The reviver is summoned by a trigger of a monster destroyed in battle, which puts the summon
  // inside the Damage Step. The flag is needed for this helper effect to be used there at all; the
  // reviver must then manage the same on its own.
  ForcedTrigger(attacker, EVENT_BATTLE_DESTROYED)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([reviver](const Call& call) { Duel::SpecialSummon(reviver, call.tp); })
      .Register();
  // The defender's 2000 attack makes the attacker lose, which is what sets off its trigger.
  board.Attack(attacker, board.Place(opponent, LOCATION_MZONE, {.attack = 2000}))
      .Trigger(reviver)
      .Resolve();
  EXPECT_TRUE(reviver.IsOnField() && fairy.IsOnField());
}

TEST(Darklord, TheReviverSummonsOnlyAFairyStill) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  Card fairy = board.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY});
  // The target is a Fairy when chosen and a Fiend when the effect resolves, so the race has to be
  // checked a second time.
  board.SummonByEffect(reviver)
      .Trigger(reviver)
      .Meanwhile([&] { board.Affect(fairy, EFFECT_CHANGE_RACE, RACE_FIEND); })
      .Resolve();
  EXPECT_TRUE(fairy.IsLocation(LOCATION_GRAVE));
}

// Once the reviver has targeted, another Fairy of your Graveyard would do as well even with no zone
// left; a Warrior, a Fairy of the opponent's and another reviver would not.
TEST(Darklord, TheReviversTargetTestAsksOnlyAboutTheCard) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  Card fairy = board.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY});
  Card other = board.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY});
  // Each pair holds a card and whether it would still be a legal target. The three wrong ones fail
  // by race, by owner and by being another reviver.
  const std::pair<Card, bool> cases[] = {
      {other, true},
      {board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR}), false},
      {board.Place(opponent, LOCATION_GRAVE, {.race = RACE_FAIRY}), false},
      {board.Place(me, LOCATION_GRAVE, kReviver), false},
  };
  // The expectations sit inside a callback. Without this flag the test would pass even if the
  // callback never ran.
  bool asked = false;
  DuelWatcher(board.Place(opponent, LOCATION_MZONE), EVENT_BECOME_TARGET)
      .SetOperation([&](const Call& call) {
        // The reviver holds one zone and these four take the rest: 1 + 4 = 5. The other Fairy must
        // still count as valid, so the target test may not ask about free zones.
        board.Fill(me, LOCATION_MZONE, 4);
        for (auto [card, valid] : cases) EXPECT_EQ(Duel::CheckChainTarget(call.ev, card), valid);
        asked = true;
      })
      .RegisterFor(opponent);
  board.SummonByEffect(reviver).Trigger(reviver).Offering({fairy, other}).Choose(fairy).Resolve();
  EXPECT_TRUE(asked);
  // With the field full at resolution the chosen Fairy cannot be summoned and stays where it was.
  EXPECT_TRUE(fairy.IsLocation(LOCATION_GRAVE));
}

// The recovery and the reviver's summon name no player in what they declare, whoever uses them.
TEST(Darklord, TheRecoveryAndTheReviversSummonDeclareNoPlayer) {
  Board board({.turn_player = opponent});
  Card recruiter = board.Place(opponent, LOCATION_GRAVE, kRecruiter);
  // The recovery needs a DARK Fairy Fusion Monster on its user's field; without it the recruiter
  // could not be activated here.
  board.Place(opponent, LOCATION_MZONE,
              {.type = TYPE_EFFECT | TYPE_FUSION,
               .attribute = ATTRIBUTE_DARK,
               .race = RACE_FAIRY,
               .level = 8});
  Card trap =
      board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_DARKLORD}});
  board.Activate(recruiter)
      .Choose(trap)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_TOHAND, trap, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));

  // The second half goes on with the same board. By now the trap is in the hand, and this Fairy is
  // the reviver's target.
  Card reviver = board.Place(opponent, LOCATION_GRAVE, kReviver);
  Card fairy = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_FAIRY});
  board.SummonByEffect(reviver)
      .Trigger(reviver)
      .Choose(fairy)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, fairy, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(fairy.IsOnField());
}

TEST(Darklord, TheRevivalSpellIsOncePerTurnByName) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kRevival);
  Card second = board.Place(me, LOCATION_SZONE, kRevival);
  board.Fill(opponent, LOCATION_MZONE, 5);
  Card fallen = board.Place(me, LOCATION_GRAVE, kDarklord);
  // A Fairy without the set code, which must not be revived. The Darklord after it remains as a
  // target for the second Spell.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY});
  board.Place(me, LOCATION_GRAVE, kDarklord);
  board.Activate(spell).ChooseAny().Resolve();
  EXPECT_TRUE(fallen.IsPosition(POS_FACEUP_DEFENSE) || fallen.IsLocation(LOCATION_GRAVE));
  // Exactly one monster arrives, although two would qualify.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Darklord, TheDiscarderPaysWithTwoOtherDarklordsOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDiscarder);
  board.Place(me, LOCATION_HAND, kDarklord);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // One other card of the set is not enough: the discarder does not count itself, and the Spell
  // has no set code.
  EXPECT_FALSE(board.CanActivate(card));
  // A Trap counts toward the payment too, as long as it belongs to the set.
  board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP, .setcodes = {SET_DARKLORD}});
  board.Activate(card).Resolve();
  EXPECT_TRUE(card.IsOnField());
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2);
  // Back in hand with two new cards to pay with, the effect has all it needs again. The refusal
  // shows that the use lasts for the turn, even when the card leaves the field.
  Duel::SendtoHand(card, REASON_EFFECT);
  board.Fill(me, LOCATION_HAND, 2, kDarklord);
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(Darklord, TheCallerSummonsUpToTheOpponentsEffectMonstersAndFreeZones) {
  struct Case {
    int effects, more_of_mine;
    bool one_at_a_time;
    int most;
  };
  // The number is the smaller of effect monsters and free zones. Row one: the tributes leave, the
  // caller and one more monster stay, so 5 - 2 = 3 zones against 4 monsters give 3. Row two: 4
  // zones against 2 monsters give 2. Row three would allow 4, but only one monster may be summoned
  // at a time.
  for (auto [effects, more_of_mine, one_at_a_time, most] :
       {Case{4, 1, false, 3}, {2, 0, false, 2}, {4, 0, true, 1}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    Group tributes = board.Fill(me, LOCATION_MZONE, 2);
    board.Fill(me, LOCATION_MZONE, more_of_mine);
    board.Fill(opponent, LOCATION_MZONE, effects, {.type = TYPE_EFFECT});
    // A face-down effect monster must not be counted; if it were, the second row would give 3
    // instead of 2.
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT},
                {.position = POS_FACEDOWN_DEFENSE});
    // Five candidates in all, three in the Deck and two in hand, so a lack of monsters never sets
    // the limit.
    Group darklords = board.Fill(me, LOCATION_DECK, 3, kDarklord);
    darklords.AddCard(board.Place(me, LOCATION_HAND, kDarklord));
    darklords.AddCard(board.Place(me, LOCATION_HAND, kDarklord));
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    board.Summon(caller).Choose(tributes).Trigger(caller).ChooseAny(most).Resolve();
    EXPECT_EQ(darklords.Filter(&Card::IsOnField).size(), most);
  }
}

TEST(Darklord, TheCallerCannotBeSpecialSummonedAndIsShieldedBesideAnotherDarklord) {
  Board board;
  board.Place(me, LOCATION_GRAVE, kCaller);
  // The caller is the only Darklord in the Graveyard. As it cannot be Special Summoned, the
  // revival Spell has no target.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kRevival)));
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  // One harmless effect for each player, used only as the source when asking whether the caller
  // can be targeted.
  Effect theirs = board.Affect(opponent, EFFECT_NONE), mine = board.Affect(me, EFFECT_NONE);
  EXPECT_TRUE(caller.IsCanBeEffectTarget(theirs));
  // Neither a face-down Darklord of mine nor a face-up one of the opponent's is enough for the
  // shield; only the face-up one added afterwards turns it on.
  board.Place(me, LOCATION_MZONE, kDarklord, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, kDarklord);
  EXPECT_TRUE(caller.IsCanBeEffectTarget(theirs));
  board.Place(me, LOCATION_MZONE, kDarklord);
  EXPECT_FALSE(caller.IsCanBeEffectTarget(theirs));
  // The shield stops the opponent's effects only, so my own may still target the caller.
  EXPECT_TRUE(caller.IsCanBeEffectTarget(mine));
}

TEST(Darklord, TheCallerMillsForEachDarklordOnTheFieldAndGainsForDarklordsSent) {
  // Starts with an empty Deck, so the cards placed below are all there is to send and their order
  // is known.
  Board board({.deck = 0});
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(opponent, LOCATION_MZONE, kDarklord);
  // Face-down, so it is not counted. The caller and the opponent's Darklord make 2.
  board.Place(me, LOCATION_MZONE, kDarklord, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, kDarklord);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  // Sequence 0 is the bottom of the Deck, so these four stay under the cards placed before. The
  // top two are then the last Spell and the Darklord.
  board.Fill(me, LOCATION_DECK, 4, {.type = TYPE_SPELL}, {.sequence = 0});
  board.Activate(caller).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2);
  // One Darklord among the two cards sent: 8000 + 500 = 8500.
  EXPECT_EQ(Duel::GetLP(me), 8500);
  EXPECT_FALSE(board.CanActivate(caller));
}

}  // namespace

// What the recruiter and the revival Spell summon at resolution is declared for no player, whoever
// uses them: here their user is the opponent.
TEST(Darklord, WhatIsSummonedAtResolutionIsDeclaredForNoPlayer) {
  {
    // The card is picked only at resolution, so the declaration can give just a count of 1 and the
    // place it comes from. The constants stay usable here because an unnamed namespace remains
    // visible to the rest of its translation unit.
    SCOPED_TRACE("the recruiter's call from the Deck");
    Board board({.turn_player = opponent});
    Card recruiter = board.Place(opponent, LOCATION_HAND, kRecruiter);
    board.Place(opponent, LOCATION_DECK, kDarklord);
    board.Summon(recruiter)
        .Trigger(recruiter)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the revival Spell");
    // A new Board in its own block, so the recruiter's limit on summons from the first half cannot
    // reach this one.
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_SZONE, kRevival);
    board.Place(opponent, LOCATION_GRAVE, kDarklord);
    board.Activate(spell)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE); })
        .Resolve();
  }
}
