/*
 * Plays small duels on a Board to check what three cards' scripted effects may do, when they may
 * do it and to which cards. A test lays out cards, strings together the players' answers in the
 * order the duel asks for them, ends with Resolve, and then looks at where the cards stand. A
 * Board keeps its duel's state between plays, so a spent effect stays spent, and a case that needs
 * an unused effect or another turn player gets a Board of its own. The final test looks at what
 * links declare about themselves.
 */
#include "board.h"

namespace {

constexpr Passcode kTuner = 12375297;   // raises the center monster, then Synchro Summons
constexpr Passcode kDancer = 13597785;  // summons itself to the center, trades places
constexpr Passcode kStage = 24092792;

// Main Monster Zones are numbered from 0 to 4, so 2 is the middle one.
const Lying kCenter = {.sequence = 2};
const Plain kElfnote = {.type = TYPE_EFFECT, .setcodes = {SET_ELFNOTE}, .level = 4};

TEST(Elfnote, TheDancerSummonsItselfOnlyIntoAFreeCenterZoneOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kDancer);
  // This copy is never summoned itself, so its refusal below shows a limit that both copies share.
  Card second = board.Place(me, LOCATION_HAND, kDancer);
  board.SpecialSummon(first).Resolve();
  EXPECT_TRUE(first.IsSequence(2));
  Duel::SendtoGrave(first, REASON_RULE);
  EXPECT_FALSE(board.CanSpecialSummon(second));  // the center is free again, but once per turn

  Board taken;
  taken.Place(me, LOCATION_MZONE, {}, kCenter);
  EXPECT_FALSE(taken.CanSpecialSummon(taken.Place(me, LOCATION_HAND, kDancer)));
}

TEST(Elfnote, TheDancerSearchesAnotherElfnoteMonster) {
  Board board;
  Card dancer = board.Place(me, LOCATION_MZONE, kDancer);
  // The dancer's own name and an Elfnote Spell lie in the Deck as well: the search is for another
  // Elfnote, and for a monster.
  board.Place(me, LOCATION_DECK, kDancer);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_ELFNOTE}});
  Card wanted = board.Place(me, LOCATION_DECK, kElfnote);
  board.Place(me, LOCATION_DECK, kElfnote);
  board.Activate(dancer).Choose(wanted).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));
  // One plain Elfnote monster is still in the Deck, so what forbids a second search is the use
  // just spent, not a lack of cards.
  EXPECT_FALSE(board.CanActivate(dancer));
}

TEST(Elfnote, InTheOpponentsTurnTheDancerTradesPlacesAndMayReturnALowLevelMonster) {
  Board board({.turn_player = opponent});
  Card dancer = board.Place(me, LOCATION_MZONE, kDancer, {.sequence = 0});
  Card second = board.Place(me, LOCATION_MZONE, kDancer, {.sequence = 1});
  Card center = board.Place(me, LOCATION_MZONE, {}, kCenter);
  // Levels 6 and 7 stand on either side of the limit. The Xyz Monster's 4 is a Rank and not a
  // Level, so it is no candidate either, and low is the only card offered.
  Card low = board.Place(opponent, LOCATION_MZONE, {.level = 6}, {.sequence = 0});
  board.Place(opponent, LOCATION_MZONE, {.level = 7}, {.sequence = 1});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4},
              {.sequence = 3});
  // An empty link of the opponent's gives the dancer a chain to answer. Yes accepts the return to
  // the hand, which is optional.
  board.Do(opponent, [](const Call&) {})
      .Respond(dancer)
      .Yes()
      .Offering({low})
      .Choose(low)
      .Resolve();
  EXPECT_TRUE(dancer.IsSequence(2) && center.IsSequence(0));
  EXPECT_TRUE(low.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(second, 2));  // once per turn by name

  // On a new Board no use has been spent, and the center is occupied as before, so it is my own
  // turn that rules the trade out.
  Board mine;
  Card again = mine.Place(me, LOCATION_MZONE, kDancer, {.sequence = 0});
  mine.Place(me, LOCATION_MZONE, {}, kCenter);
  EXPECT_FALSE(mine.CanActivate(again, 2));  // in my own turn
}

TEST(Elfnote, WhileTheTunerStandsOnlySynchroMonstersComeFromTheExtraDeck) {
  Board board;
  board.Place(me, LOCATION_MZONE, kTuner);
  // The two Extra Deck cards differ only in being Fusion or Synchro, so the opposite answers below
  // come from the tuner's restriction.
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, synchro));
}

TEST(Elfnote, TheTunerRaisesTheCenterMonsterAndSynchroSummonsThenSearchesAsMaterial) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card center = board.Place(me, LOCATION_MZONE, kElfnote, kCenter);
  board.Place(me, LOCATION_MZONE, kElfnote);  // beside the center: not a target
  // The Levels of Synchro Materials add up to the Level of the monster they summon. The 9
  // therefore counts the center monster at its raised Level; kElfnote's 4 is only where it starts.
  Card synchro =
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_SYNCHRO | TYPE_EFFECT, .setcodes = {SET_ELFNOTE}, .level = 9});
  // Under the revive limit the monster has to be Synchro Summoned properly first, and AddProcedure
  // is what gives it that summon.
  synchro.EnableReviveLimit();
  Synchro::AddProcedure(synchro, {});
  Card another =
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_SYNCHRO | TYPE_EFFECT, .setcodes = {SET_ELFNOTE}, .level = 9});
  another.EnableReviveLimit();
  Synchro::AddProcedure(another, {});
  Card wanted = board.Place(me, LOCATION_DECK, kElfnote);
  // The answers come in the order of the questions: the target, whether to Synchro Summon, which
  // monster, which materials, and then the tuner's own trigger after it has served as material.
  board.Activate(tuner)
      .Offering({center})
      .Choose(center)
      .Yes()
      .Choose(synchro)
      .Choose({tuner, center})
      .Trigger(tuner)
      .Choose(wanted)
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && synchro.IsSummonType(SUMMON_TYPE_SYNCHRO));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

TEST(Elfnote, TheTunerRaisesOnlyAFaceUpTargetAndOncePerTurn) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card center = board.Place(me, LOCATION_MZONE, kElfnote, kCenter);
  // The target is legal when chosen and is turned face-down before the link resolves, so the
  // effect finds it no longer face-up and raises nothing.
  board.Activate(tuner)
      .Choose(center)
      .Meanwhile([&] { Duel::ChangePosition(center, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Face-up in the center again, the monster shows its unchanged Level 4 and would be a legal
  // target, so the refusal below is due to the spent use.
  Duel::ChangePosition(center, POS_FACEUP_ATTACK);
  EXPECT_EQ(center.GetLevel(), 4);
  EXPECT_FALSE(board.CanActivate(tuner));
}

TEST(Elfnote, TheStageDrawsTheOpponentsAttacksToTheCenterMonster) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kStage, {.position = POS_FACEUP});
  Card side = board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.ToBattlePhase().Resolve();
  EXPECT_EQ(attacker.GetAttackableTarget().monsters.size(), 1u);  // nothing in the center yet
  // Laid out after the first reading and face-down: the stage counts a center monster in either
  // position, and the attack targets change as soon as one is there.
  Card center =
      board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE, .sequence = 2});
  Group targets = attacker.GetAttackableTarget().monsters;
  EXPECT_TRUE(targets.IsContains(center) && !targets.IsContains(side));
}

TEST(Elfnote, TheStageRevivesAnElfnoteOfAnotherAttributeThenMayNegateBesideASynchro) {
  for (bool synchro : {true, false}) {
    Board board;
    Card stage = board.Place(me, LOCATION_SZONE, kStage, {.position = POS_FACEUP});
    // The LIGHT card paid as the cost rules out the LIGHT Elfnote, leaving only the DARK one. The
    // paid card lies in the Graveyard by then too, but it is LIGHT and no Elfnote.
    Card cost = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT});
    board.Place(me, LOCATION_GRAVE,
                {.type = TYPE_EFFECT, .setcodes = {SET_ELFNOTE}, .attribute = ATTRIBUTE_LIGHT});
    Card dark =
        board.Place(me, LOCATION_GRAVE,
                    {.type = TYPE_EFFECT, .setcodes = {SET_ELFNOTE}, .attribute = ATTRIBUTE_DARK});
    if (synchro) board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    // The play is kept in a variable so that the pass with a Synchro Monster can add its two
    // answers before Resolve runs.
    Play play = board.Activate(stage).Choose(cost).Offering({dark}).Choose(dark);
    if (synchro) (void)play.Yes().Choose(theirs);
    play.Resolve();
    EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE) && dark.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(theirs.IsDisabled(), synchro);
    EXPECT_FALSE(board.CanActivate(stage));
  }
}

}  // namespace

// What the tuner may summon and search, and what the dancer searches, is declared for no player,
// whoever uses them: here their user is the opponent.
TEST(Elfnote, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the tuner's Synchro Summon and search");
    Board board({.turn_player = opponent});
    Card tuner = board.Place(opponent, LOCATION_MZONE, kTuner);
    Card center = board.Place(opponent, LOCATION_MZONE, kElfnote, kCenter);
    Card synchro =
        board.Place(opponent, LOCATION_EXTRA,
                    {.type = TYPE_SYNCHRO | TYPE_EFFECT, .setcodes = {SET_ELFNOTE}, .level = 9});
    synchro.EnableReviveLimit();
    Synchro::AddProcedure(synchro, {});
    Card wanted = board.Place(opponent, LOCATION_DECK, kElfnote);
    // Each Inspect reads a link before it resolves. The Synchro Summon hangs on a Yes and is
    // declared only as possible, while the search of the tuner's trigger is declared outright.
    board.Activate(tuner)
        .Choose(center)
        .Inspect([] {
          ExpectPossiblyDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA);
        })
        .Yes()
        .Choose(synchro)
        .Choose({tuner, center})
        .Trigger(tuner)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Choose(wanted)
        .Resolve();
  }
  {
    SCOPED_TRACE("the dancer's search");
    Board board({.turn_player = opponent});
    Card dancer = board.Place(opponent, LOCATION_MZONE, kDancer);
    Card wanted = board.Place(opponent, LOCATION_DECK, kElfnote);
    board.Activate(dancer)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Choose(wanted)
        .Resolve();
  }
}
