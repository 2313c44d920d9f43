/*
 * Runs five Beetrooper cards through small duels and checks when each effect is offered, what it
 * costs and where the cards end up. A typical test places cards on a Board, builds a play by
 * chaining calls such as Activate, Choose and Trigger, and ends the chain with Resolve before it
 * reads the results. Several tests first check a refusal with the cost one card short and then
 * place the missing card, so the order of the Place calls matters. Duel's calls name no board, and
 * a test with several boards finishes its checks on one before it builds the next.
 */
#include "board.h"

namespace {

constexpr Passcode kSwarm = 13234975, kGeneral = 14357527, kAmbush = 1712616, kTrooper = 2656842,
                   kLink = 2834264;

// Sets no attack, so the tests that read an Insect's attack rely on the board's default of 1000.
const Plain kInsect = {.race = RACE_INSECT};
// Differs from kInsect in the set code, which is what the Trap looks for; an Insect without it
// does not count as a member.
const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_BEETROOPER}, .race = RACE_INSECT};
// Marks a monster that is placed straight on the field as Special Summoned, although no summon was
// carried out.
constexpr Lying kSummoned = {.summoned = SUMMON_TYPE_SPECIAL};

// A Fusion Monster in the Extra Deck that takes 2 monsters of any kind.
Card PlaceFusion(Board& board, Race race) {
  // The race given here is the Fusion Monster's own, the one the Fusion Spell is tested on. The
  // materials are held to a separate filter that asks for two Warriors.
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = race});
  fusion.EnableReviveLimit();
  Fusion::AddProcMixN(fusion, material::OfRace(RACE_WARRIOR), 2);
  return fusion;
}

// The monster summoned by its own procedure, so that it may come back later; then, if asked, on to
// the opponent's turn.
Card SummonGeneral(Board& board, bool their_turn = false) {
  Card card = board.Place(me, LOCATION_HAND, kGeneral);
  // Exactly three Insects are banished, the whole price of the summon, and they go back to the
  // Deck, so no banished card is left over for the test that called this.
  board.SpecialSummon(card).Choose(board.Fill(me, LOCATION_REMOVED, 3, kInsect)).Resolve();
  if (their_turn) board.EndTurn().Resolve();
  return card;
}

// ---- The Fusion Spell

TEST(Beetrooper, TheSwarmFusionSummonsOnlyAnInsect) {
  // The first pair names its type because the list's element type is deduced from it; the bare
  // braces after it are then converted to the same type.
  for (auto [race, offered] : {std::pair(RACE_INSECT, true), {RACE_BEAST, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSwarm);
    Card fusion = PlaceFusion(board, race);
    Card first = board.Place(me, LOCATION_HAND);
    Card second = board.Place(me, LOCATION_MZONE);
    // A fatal check, so that a spell wrongly refused ends the test here and the play below is not
    // tried with it.
    ASSERT_EQ(board.CanActivate(spell), offered);
    if (!offered) continue;
    board.Activate(spell).Choose(fusion).Choose({first, second}).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  }
}

// The cost is two Insects in the Graveyard. At the first check there is one, beside a Beast in the
// Graveyard and an Insect on the field, and neither of those makes up the second.
TEST(Beetrooper, TheSwarmReturnsToTheHandForTwoOtherInsectsOncePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSwarm);
  Card copy = board.Place(me, LOCATION_GRAVE, kSwarm);
  Card insect = board.Place(me, LOCATION_GRAVE, kInsect);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST});
  board.Place(me, LOCATION_MZONE, kInsect);  // on the field it does not count
  EXPECT_FALSE(board.CanActivate(spell, 1));
  Card other = board.Place(me, LOCATION_GRAVE, kInsect);
  // Two spare Insects for the last check. Four lie in the Graveyard and two are banished, so two
  // remain to pay for the copy, and its refusal can come only from the once-per-turn limit.
  board.Place(me, LOCATION_GRAVE, kInsect);
  board.Place(me, LOCATION_GRAVE, kInsect);
  board.Activate(spell, 1).Choose({insect, other}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  EXPECT_TRUE(insect.IsLocation(LOCATION_REMOVED) && other.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(copy, 1));
}

TEST(Beetrooper, TheSwarmThatLeftTheGraveyardStaysWhereItWent) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSwarm);
  board.Fill(me, LOCATION_GRAVE, 2, kInsect);
  // The spell is moved away between its activation and its resolution. It must then stay banished,
  // and as it never reaches the hand it is not shown to the opponent either.
  board.Activate(spell, 1)
      .Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.WasShown(spell, opponent));
}

TEST(Beetrooper, TheSwarmWaitsATurnAfterReachingTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSwarm);
  board.Fill(me, LOCATION_GRAVE, 2, kInsect);
  board.SendToGrave(me, spell).Resolve();
  EXPECT_FALSE(board.CanActivate(spell, 1));
  // Two turn ends bring play back to me, so the two checks differ in how long the spell has been
  // in the Graveyard and not in whose turn it is.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(spell, 1));
}

// ---- The monster summoned with banished Insects

TEST(Beetrooper, TheGeneralShufflesThreeBanishedInsectsIntoTheDeckToArrive) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kGeneral);
  Group insects = board.Fill(me, LOCATION_REMOVED, 2, kInsect);
  // Neither this face-down Insect nor the Beast counts: with four cards banished, only two are
  // usable, one short of the three needed.
  board.Place(me, LOCATION_REMOVED, kInsect, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_REMOVED, {.race = RACE_BEAST});
  EXPECT_FALSE(board.CanSpecialSummon(card));
  Card third = board.Place(me, LOCATION_REMOVED, kInsect);
  // The summon is possible now, but choosing nothing cancels it. The checks below make sure that a
  // cancelled summon leaves both the monster and the cost where they were.
  board.SpecialSummon(card).ChooseNothing().Resolve();  // backs out
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(third.IsLocation(LOCATION_REMOVED));
  board.SpecialSummon(card).Choose({insects[0], insects[1], third}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(third.IsLocation(LOCATION_DECK));
}

// Every case removes the monster by an effect during the opponent's turn; what varies is whose
// effect it is and whether it destroys or banishes. Only the player decides the outcome, so both
// of the opponent's cases return it and both of mine do not.
TEST(Beetrooper, TheGeneralReturnsWhenTheOpponentsEffectRemovesItInAMainPhase) {
  struct Case {
    const char* what;
    Player by;
    bool banish;
    bool returns;
  };
  for (auto [what, by, banish, returns] : {Case{"destroyed by the opponent", opponent, false, true},
                                           {"banished by the opponent", opponent, true, true},
                                           {"destroyed by me", me, false, false},
                                           {"banished by me", me, true, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card card = SummonGeneral(board, true);
    // The play is only built here. It is resolved after the step that adds my trigger for the
    // cases that expect one, and By(me) is needed there because the play may belong to the
    // opponent.
    Play play = board.Do(by, [&](const Call&) {
      if (banish) {
        Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
      } else {
        Duel::Destroy(card, REASON_EFFECT);
      }
    });
    (returns ? play.By(me).Trigger(card) : play).Resolve();
    EXPECT_EQ(card.IsLocation(LOCATION_MZONE), returns);
  }
}

// The destruction is not the last thing the opponent's effect does. An optional effect that must
// follow the last event directly would miss its timing here; this one must still be offered.
TEST(Beetrooper, TheGeneralReturnsAfterAnEffectThatWentOnAfterDestroyingIt) {
  Board board;
  Card card = SummonGeneral(board, true);
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, card, after).By(me).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
}

TEST(Beetrooper, TheGeneralDoesNotReturnFromBattleOutsideTheMainPhaseOrASecondTime) {
  Board board;
  Card card = SummonGeneral(board, true);
  // 4000 attack beats the monster's 3000, so the battle destroys it and not the attacker.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  board.Attack(attacker, card).Resolve();  // by battle: not offered
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));

  Board battle;
  Card general = SummonGeneral(battle, true);
  battle.ToBattlePhase().Resolve();
  battle.Destroy(opponent, general).Resolve();  // in the Battle Phase: not offered
  EXPECT_TRUE(general.IsLocation(LOCATION_GRAVE));

  Board twice;
  Card once = SummonGeneral(twice, true);
  // Uses up the return for this turn. The check after it is fatal, because the second removal
  // means something only if the monster is really back on the field.
  twice.Destroy(opponent, once).By(me).Trigger(once).Resolve();
  ASSERT_TRUE(once.IsLocation(LOCATION_MZONE));
  twice.Banish(opponent, once).Resolve();
  EXPECT_TRUE(once.IsLocation(LOCATION_REMOVED));

  // It is the opponent's turn and the opponent's effect, as in the cases that do return; only the
  // place it is destroyed in differs.
  Board hand({.turn_player = opponent});
  Card held = hand.Place(me, LOCATION_HAND, kGeneral);
  hand.Destroy(opponent, held).Resolve();  // not from the field: not offered
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE));
}

TEST(Beetrooper, AtTheEndPhaseTheGeneralGivesAnotherInsect1000Attack) {
  Board board;
  Card card = SummonGeneral(board);
  Card insect = board.Place(me, LOCATION_MZONE, kInsect);
  board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  board.Place(opponent, LOCATION_MZONE, kInsect);
  board.EndTurn().Trigger(card).Choose(insect).Resolve();
  // The Insect's default 1000 plus the gain of 1000. The monster's own 3000, read next, shows that
  // it did not raise itself.
  EXPECT_EQ(insect.GetAttack(), 2000);
  EXPECT_EQ(card.GetAttack(), 3000);

  Board alone;
  Card general = SummonGeneral(alone);
  alone.EndTurn().Resolve();  // no other Insect: not offered
  EXPECT_EQ(general.GetAttack(), 3000);
}

TEST(Beetrooper, TheGeneralsGainIsLostWhenTheTargetTurnedFacedown) {
  Board board;
  // Ends my turn first, so the effect is used in the opponent's End Phase; this is why the play
  // below needs By(me).
  Card card = SummonGeneral(board, true);
  Card insect = board.Place(me, LOCATION_MZONE, kInsect);
  board.EndTurn()
      .By(me)
      .Trigger(card)
      .Meanwhile([&] { Duel::ChangePosition(insect, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again so that its attack can be read as usual: a gain that had been applied
  // would show as 2000.
  Duel::ChangePosition(insect, POS_FACEUP_ATTACK);
  EXPECT_EQ(insect.GetAttack(), 1000);
}

// ---- The Trap

TEST(Beetrooper, TheAmbushNegatesAndDestroysAnOpponentsMonsterEffect) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kAmbush);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  // The effect gains 100 life points, so the total tells whether it resolved: 8000 if it was
  // negated, 8100 if it went through.
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(theirs).By(me).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  (void)member;
}

// Each case changes one thing from the setup in which the Trap does work: the member's set code,
// its position, the type of the card activated or the player who activates it. The activating
// player's 8100 shows that the effect went through untouched.
TEST(Beetrooper, TheAmbushNeedsAFaceupMemberAndAnOpponentsMonsterEffect) {
  struct Case {
    const char* what;
    Plain mine;
    Lying lying;
    Player activating;
    CardType type;
  };
  for (const Case& test :
       {Case{"no member", kInsect, {}, opponent, TYPE_MONSTER},
        {"a face-down member", kMember, {.position = POS_FACEDOWN_DEFENSE}, opponent, TYPE_MONSTER},
        {"a Trap of theirs", kMember, {}, opponent, TYPE_TRAP},
        {"a monster of mine", kMember, {}, me, TYPE_MONSTER}}) {
    SCOPED_TRACE(test.what);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kAmbush);
    board.Place(me, LOCATION_MZONE, test.mine, test.lying);
    Card quick = board.PlaceQuick(test.activating, test.type, action::Recover(100));
    board.Activate(quick).NeverOffering(trap).Resolve();
    EXPECT_EQ(Duel::GetLP(test.activating), 8100);
  }
}

// Goes through three turn ends. At the first, my strongest Insect has 2999 attack and the Trap is
// not offered; the second brings play back to me; before the third, the Insect is raised to 3000,
// which is enough.
TEST(Beetrooper, TheAmbushSetsItselfFromTheGraveyardInMyEndPhase) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kAmbush);
  Card strong = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT, .attack = 2999});
  Card insect = board.Place(me, LOCATION_GRAVE, kInsect);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST});
  board.EndTurn().NeverOffering(trap).Resolve();  // 2999 ATK is not enough
  board.EndTurn().Resolve();
  strong.UpdateAttack(1);
  EXPECT_FALSE(board.CanActivate(trap, 1));  // not in the End Phase
  // A second Insect in the Graveyard makes the cost a real choice, so that the banished one can be
  // named.
  board.Place(me, LOCATION_GRAVE, kInsect);
  // Ending the turn can give more than one chance to respond, so the condition holds the Trap back
  // until the End Phase has come.
  board.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_END); }, trap, 1)
      .Choose(insect)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  EXPECT_TRUE(insect.IsLocation(LOCATION_REMOVED));
}

TEST(Beetrooper, TheAmbushThatLeftTheGraveyardIsNotSet) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kAmbush);
  // Exactly 3000, the lowest attack that lets the Trap be used, so the activation succeeds and
  // only the move to the hand stops it from being set.
  board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT, .attack = 3000});
  board.Place(me, LOCATION_GRAVE, kInsect);
  board.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_END); }, trap, 1)
      .Meanwhile([&] { Duel::SendtoHand(trap, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
}

// Both effects share one use per turn. The first board tries the negation twice with two copies;
// the second board tries the negation and then the Graveyard effect of another copy.
TEST(Beetrooper, TheAmbushIsUsedOnlyOnceATurnEitherWay) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kAmbush);
  Card copy = board.Place(me, LOCATION_SZONE, kAmbush);
  board.Place(me, LOCATION_MZONE, kMember);
  Card first = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(first).By(me).Respond(trap).Resolve();
  // A new card is needed because the first was destroyed. Only this second effect goes through, so
  // the total is 8000 + 100 = 8100.
  Card second = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(second).NeverOffering(copy).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  Board mine;
  Card set = mine.Place(me, LOCATION_SZONE, kAmbush);
  Card waiting = mine.Place(me, LOCATION_GRAVE, kAmbush);
  // This one monster meets both needs: it is a face-up member for the negation and an Insect with
  // 3000 attack for the End Phase. With an Insect to banish as well, only the shared limit can
  // keep the waiting Trap back.
  mine.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_EFFECT, .setcodes = {SET_BEETROOPER}, .race = RACE_INSECT, .attack = 3000});
  mine.Place(me, LOCATION_GRAVE, kInsect);
  Card theirs = mine.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  mine.Activate(theirs).By(me).Respond(set).Resolve();
  mine.EndTurn().NeverOffering(waiting).Resolve();
  EXPECT_TRUE(waiting.IsLocation(LOCATION_GRAVE));
}

// ---- The trooper that calls its copies

TEST(Beetrooper, TheTrooperCallsOneCopyFromTheDeckHandOrGraveyardAndTheCopyCallsNoMore) {
  for (Location place : {LOCATION_DECK, LOCATION_HAND, LOCATION_GRAVE}) {
    SCOPED_TRACE(place);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kTrooper);
    Card copy = board.Place(me, place, kTrooper);
    // The third copy is put in a place the effect can also reach: the Graveyard when the called
    // copy is in the Deck, otherwise the Deck. If the called copy used the effect again, it could
    // find this one.
    Card third = board.Place(me, place == LOCATION_DECK ? LOCATION_GRAVE : LOCATION_DECK, kTrooper);
    board.Summon(card).Trigger(card).Choose(copy).Resolve();
    EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(third.IsLocation(LOCATION_MZONE));
  }
}

// The summon happens in the middle of an effect that then goes on, so this checks that the trigger
// does not miss its timing.
TEST(Beetrooper, TheTrooperCallsACopyAfterASummonThatWasNotTheLastThingItsEffectDid) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kTrooper);
  Card copy = board.Place(me, LOCATION_DECK, kTrooper);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(card, after).Trigger(card).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
}

TEST(Beetrooper, TheTrooperDeclinedCallsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kTrooper);
  Card copy = board.Place(me, LOCATION_DECK, kTrooper);
  board.Summon(card).Decline(card).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));
}

// The limit binds only the player who controls the monster: my Beast is refused and my Insect
// allowed, while the opponent may still summon a Beast.
TEST(Beetrooper, WhileTheTrooperOrTheLinkStandsOnlyInsectsCanBeSpecialSummoned) {
  for (Passcode code : {kTrooper, kLink}) {
    Board board;
    board.Place(me, LOCATION_MZONE, code, kSummoned);
    Card beast = board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
    Card insect = board.Place(me, LOCATION_HAND, kInsect);
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, beast));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, insect));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
        opponent, board.Place(opponent, LOCATION_HAND, {.race = RACE_BEAST})));
  }
}

// ---- The Link Monster

TEST(Beetrooper, TheLinkTakesTwoInsects) {
  Board board;
  Card card = board.Place(me, LOCATION_EXTRA, kLink);
  Card insect = board.Place(me, LOCATION_MZONE, kInsect);
  // One Insect and one Beast make two monsters, yet the summon is refused, so both materials have
  // to be Insects.
  board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  EXPECT_FALSE(board.CanSpecialSummon(card));
  Card other = board.Place(me, LOCATION_MZONE, kInsect);
  board.SpecialSummon(card).Choose({insect, other}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
}

TEST(Beetrooper, TheLinkNormalSummonsAnInsectBesideTheTurnsOwn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
  EXPECT_FALSE(board.CanActivate(card));
  Card insect = board.Place(me, LOCATION_HAND, kInsect);
  // Filled while the effect is being activated and checked after the play, when the Insect has
  // been summoned too.
  std::optional<OperationInfo> info;
  board.Activate(card)
      .Inspect([&] { info = Duel::GetOperationInfo(1, CATEGORY_SUMMON); })
      .Choose(insect)
      .Resolve();
  ASSERT_TRUE(info);  // one Normal Summon, with no player or place of its own
  EXPECT_EQ(info->count, 1);
  EXPECT_EQ(info->player, PLAYER_0);
  EXPECT_EQ(info->places(), LOCATION_NONE);
  EXPECT_TRUE(insect.IsLocation(LOCATION_MZONE) && insect.IsControler(me));
  // The effect's summon has not used up the turn's own Normal Summon. The Insect placed for this
  // check stays in the hand, so the refusal that follows comes from the effect's limit and not
  // from having nothing to summon.
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND, kInsect)));
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(Beetrooper, TheLinkRevivesForThreeOtherInsectsAndIsBanishedOnLeaving) {
  Board board;
  // Marked as Link Summoned because an Extra Deck monster cannot be revived from the Graveyard
  // unless it was properly summoned before.
  Card card = board.Place(me, LOCATION_GRAVE, kLink, {.summoned = SUMMON_TYPE_LINK});
  Group insects = board.Fill(me, LOCATION_GRAVE, 2, kInsect);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST});
  EXPECT_FALSE(board.CanActivate(card, 1));
  Card third = board.Place(me, LOCATION_GRAVE, kInsect);
  board.Place(me, LOCATION_GRAVE, kInsect);
  board.Activate(card, 1).Choose({insects[0], insects[1], third}).Resolve();
  ASSERT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(third.IsLocation(LOCATION_REMOVED));
  // Destroying it would normally send it to the Graveyard; after its own revival it must be
  // banished instead.
  board.Destroy(opponent, card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
}

// The Trooper's call of a copy is declared for no player: here the Trooper is the opponent's.
TEST(Beetrooper, TheTroopersCallIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_HAND, kTrooper);
  board.Place(opponent, LOCATION_DECK, kTrooper);
  // The declaration names every place the effect may take a copy from, as one mask, although only
  // the Deck holds one here.
  board.Summon(card)
      .Trigger(card)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                           LOCATION_DECK | LOCATION_HAND | LOCATION_GRAVE);
      })
      .Resolve();
}

// The Graveyard effect names its End Phase hint once, as the one mask read in both turns.
TEST(Beetrooper, TheAmbushGivesItsEndPhaseHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_GRAVE, kAmbush), EFFECT_TYPE_QUICK_O, LOCATION_GRAVE,
                    TIMING_END_PHASE, TIMING_END_PHASE);
}

}  // namespace
