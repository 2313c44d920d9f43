/*
 * Checks a family of cards by playing short duels on a Board. A test places its cards, starts
 * something with Do, Activate or SummonByEffect, and chains on the Play it gets back the answers
 * it expects, such as Forced, Choose or Meanwhile. Resolve comes last in such a chain, and the
 * checks after it read locations, attack, life points or hand counts. The order of the chained
 * calls mirrors the order in which the duel should ask. Loops build a new Board in each pass, so
 * no state passes from one case to the next.
 */
#include "fusion_board.h"

namespace {

constexpr Passcode kSummoner = 15667446, kDestroyer = 25847467, kFusion = 22723778,
                   kNamedMaterial = 99458769, kRecovery = 29826127, kBanisher = 30284022,
                   kTrap = 10131855;
// Fields left out keep the defaults of Plain. The attack checks rest on one of them: an untouched
// kFiend is expected at 1000, and one that gained the 500 at 1500.
const Plain kFiend = {.race = RACE_FIEND};
// Shares its race with kFiend and differs only by the set code, so a test that places both shows
// whether a filter looks at the set or merely at the race.
const Plain kDarkWorld = {.setcodes = {SET_DARK_WORLD}, .race = RACE_FIEND};

// Both reason bits matter: the test with a cost and a plain send drops one of them at a time and
// expects no trigger. The Call goes unused, because the player behind the discard is the one
// handed to board.Do, not an argument here.
void Discard(const Call&, Card card) { Duel::SendtoGrave(card, REASON_EFFECT | REASON_DISCARD); }

// Discarded by any effect it comes back; only the opponent's discard adds the 500 ATK.
TEST(DarkWorld, TheSummonerComesBackAndRewardsTheOpponentsDiscard) {
  // The same discard is run once for each player, so the only difference between the passes is who
  // causes it.
  for (Player by : {me, opponent}) {
    SCOPED_TRACE(by == me ? "mine" : "the opponent's");
    Board board;
    Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
    Card fiend = board.Place(opponent, LOCATION_MZONE, kFiend);
    board.Place(me, LOCATION_MZONE);  // a Warrior: not a target
    Play play = board.Do(by, [&](const Call& call) { Discard(call, summoner); });
    // A target is expected only on the opponent's discard. On mine the trigger still starts, but
    // nothing is chosen.
    if (by == opponent) {
      play.Forced(summoner).Choose(fiend).Resolve();
    } else {
      play.Forced(summoner).Resolve();
    }
    EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE));
    // 1000 + 500 = 1500 after the opponent's discard; after mine the Fiend keeps its 1000.
    EXPECT_EQ(fiend.GetAttack(), by == opponent ? 1500 : 1000);
  }
}

// Its summon names no player in what it declares, whoever owns it.
TEST(DarkWorld, TheSummonerDeclaresNoPlayer) {
  Board board;
  // The opponent both owns and discards the card, so a declaration filled in from the acting
  // player would not read PLAYER_0. No Fiend stands on the field, which keeps the target part out
  // of the way.
  Card summoner = board.Place(opponent, LOCATION_HAND, kSummoner);
  board.Do(opponent, [&](const Call& call) { Discard(call, summoner); })
      .Forced(summoner)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, summoner, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE));
}

// The target is legal when chosen and changes before the trigger resolves, so this covers the
// second look at the target during resolution.
TEST(DarkWorld, TheSummonerGivesNoAttackToAFiendTurnedFaceDown) {
  Board board;
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  Card fiend = board.Place(opponent, LOCATION_MZONE, kFiend);
  // The Trap's operation does the flip. Chained to the summoner's trigger it resolves first, last
  // in, first out, so the Fiend is already face-down when the 500 would be given.
  Card flipper = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [fiend] {
                                    Duel::ChangePosition(fiend, POS_FACEDOWN_DEFENSE);
                                  }});
  // The condition in RespondWhen holds the Trap back until the summoner lies in the Graveyard.
  // Used earlier, against the discard itself, the flip would come before the Fiend was chosen and
  // the test would show nothing about resolution.
  board.Do(opponent, [&](const Call& call) { Discard(call, summoner); })
      .Forced(summoner)
      .Choose(fiend)
      .RespondWhen([summoner] { return summoner.IsLocation(LOCATION_GRAVE); }, flipper)
      .Resolve();
  EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE));
  // Turned up again so that the attack is read from a face-up monster; 1000 means the 500 was not
  // merely hidden while it lay face-down.
  Duel::ChangePosition(fiend, POS_FACEUP_ATTACK);
  EXPECT_EQ(fiend.GetAttack(), 1000);
}

// With no monster on the field the attack part has nothing to aim at. The summon must not hang on
// that part, so it is expected all the same.
TEST(DarkWorld, TheOpponentsDiscardSummonsEvenWithNoFiendToTarget) {
  Board board;
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  board.Do(opponent, [&](const Call& call) { Discard(call, summoner); }).Resolve();
  EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE));
}

TEST(DarkWorld, ADiscardAsACostOrAPlainSendStartsNeither) {
  // Each reason lacks one bit of a true effect discard: the first has no REASON_EFFECT, the second
  // no REASON_DISCARD.
  for (Reason reason : {REASON_COST | REASON_DISCARD, REASON_EFFECT}) {
    Board board;
    Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
    Card destroyer = board.Place(me, LOCATION_HAND, kDestroyer);
    Card foe = board.Place(opponent, LOCATION_MZONE);
    // Both cards leave in a single call, so one send tests the two triggers together. The summoner
    // staying in the Graveyard answers for the first, the foe staying on the field for the second.
    board.Do(me, [&](const Call&) { Duel::SendtoGrave(summoner + destroyer, reason); }).Resolve();
    EXPECT_TRUE(summoner.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(foe.IsOnField());
  }
}

TEST(DarkWorld, TheDestroyerTakesAMonsterOfEitherSide) {
  // The victim stands on each side in turn and a second monster always faces it, so there are two
  // candidates and Choose proves a real choice.
  for (Player side : {me, opponent}) {
    Board board;
    Card destroyer = board.Place(me, LOCATION_HAND, kDestroyer);
    Card victim = board.Place(side, LOCATION_MZONE);
    Card other = board.Place(side.Opponent(), LOCATION_MZONE);
    // The opponent causes the discard, yet By(me) expects the choice from the destroyer's owner.
    board.Do(opponent, [&](const Call& call) { Discard(call, destroyer); })
        .Forced(destroyer)
        .By(me)
        .Choose(victim)
        .Resolve();
    EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(other.IsOnField());
  }
}

// The trigger is forced, so it joins the chain even without a monster to pick. Forced is therefore
// stated without a Choose, and the resolution must end without moving anything.
TEST(DarkWorld, TheDestroyerResolvesOnAnEmptyField) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_HAND, kDestroyer);
  board.Do(me, [&](const Call& call) { Discard(call, destroyer); }).Forced(destroyer).Resolve();
  EXPECT_TRUE(destroyer.IsLocation(LOCATION_GRAVE));
}

TEST(DarkWorld, TheRecoveryTakesTwoDarkWorldMonsters) {
  Board board;
  // These two are the only cards that should be offered. The three that follow each miss one
  // condition: a Fiend outside the set, a Spell of the set, and a monster of the set in the
  // opponent's Graveyard.
  Group wanted = board.Fill(me, LOCATION_GRAVE, 2, kDarkWorld);
  board.Place(me, LOCATION_GRAVE, kFiend);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_DARK_WORLD}});
  board.Place(opponent, LOCATION_GRAVE, kDarkWorld);
  Card spell = board.Place(me, LOCATION_HAND, kRecovery);
  // One of the two targets is banished before the resolution. The other must still return, so
  // losing a target does not stop the whole effect.
  board.Activate(spell)
      .Offering({wanted[0], wanted[1]})
      .Choose(wanted)
      .Meanwhile([&] { Duel::Remove(wanted[1], POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  // The returned card must also have been shown to the opponent.
  EXPECT_TRUE(wanted[0].IsLocation(LOCATION_HAND) && board.WasShown(wanted[0], opponent));
  EXPECT_TRUE(wanted[1].IsLocation(LOCATION_REMOVED));
}

// One monster of the set and one plain Fiend make two Fiends but only one valid target, which is
// one short.
TEST(DarkWorld, TheRecoveryNeedsTwo) {
  Board board;
  board.Place(me, LOCATION_GRAVE, kDarkWorld);
  board.Place(me, LOCATION_GRAVE, kFiend);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRecovery)));
}

// Its discard is by a card effect, so the Dark World monster it discards answers it.
TEST(DarkWorld, TheBanisherDiscardsAFiendThatAnswers) {
  Board board;
  // One monster from each Graveyard, so the targets may be split between the players.
  Group graves = board.Place(opponent, LOCATION_GRAVE) + board.Place(me, LOCATION_GRAVE);
  Card destroyer = board.Place(me, LOCATION_HAND, kDestroyer);
  board.Place(me, LOCATION_HAND);  // not a Fiend
  Card foe = board.Place(opponent, LOCATION_MZONE);
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  // The order follows the effect: the two targets first, then the discard at resolution, then the
  // trigger of the discarded card with its own target.
  board.Activate(banisher).Choose(graves).Choose(destroyer).Forced(destroyer).Choose(foe).Resolve();
  EXPECT_TRUE(graves.IsExists([](Card c) { return c.IsLocation(LOCATION_REMOVED); }, 2));
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  // A target in the Graveyard and a Fiend in hand are supplied again below, so the refusal cannot
  // come from missing cards. It shows that a second copy shares the use of the first.
  Card second = board.Place(me, LOCATION_HAND, kBanisher);
  board.Place(me, LOCATION_GRAVE);
  board.Place(me, LOCATION_HAND, kFiend);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(DarkWorld, TheBanisherNeedsAFiendInHandAndDiscardsOnlyAfterABanishment) {
  Board board;
  Card target = board.Place(me, LOCATION_GRAVE);
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  Card warrior = board.Place(me, LOCATION_HAND);
  // Here the hand holds only a Warrior besides the banisher. Adding the Fiend on the next line is
  // the one change that makes the activation legal.
  EXPECT_FALSE(board.CanActivate(banisher));
  Card fiend = board.Place(me, LOCATION_HAND, kFiend);
  // The target goes to the hand before the resolution, so nothing is banished. The discard depends
  // on that, and the Fiend must stay in hand.
  board.Activate(banisher).Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_HAND) && warrior.IsLocation(LOCATION_HAND));
}

TEST(DarkWorld, TheBanisherTakesMonstersFromTheFieldUnderTheMarker) {
  Board board;
  // While this effect applies to the opponent, the choice moves from the Graveyard to the field:
  // Offering expects on_field alone, although in_grave would be a target without it.
  board.Affect(opponent, 69832741);
  Card in_grave = board.Place(opponent, LOCATION_GRAVE);
  Card on_field = board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_HAND, kFiend);
  board.Activate(board.Place(me, LOCATION_HAND, kBanisher))
      .Offering({on_field})
      .Choose(on_field)
      .Resolve();
  EXPECT_TRUE(on_field.IsLocation(LOCATION_REMOVED) && in_grave.IsLocation(LOCATION_GRAVE));
}

TEST(DarkWorld, TheBanisherReturnsABanishedFiendFromTheNextTurnOn) {
  Board board;
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  // The only card the return may take. The two banished cards after it miss the race and the
  // owner; the next two serve the first activation, as its target and its discard.
  Card fiend = board.Place(me, LOCATION_REMOVED, kFiend);
  board.Place(me, LOCATION_REMOVED);  // not a Fiend
  board.Place(opponent, LOCATION_REMOVED, kFiend);
  board.Place(opponent, LOCATION_GRAVE);
  board.Place(me, LOCATION_HAND, kFiend);
  board.Activate(banisher).Resolve();
  // An ASSERT, since every later step uses the banisher from the Graveyard and would mean nothing
  // if it were elsewhere.
  ASSERT_TRUE(banisher.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(banisher));
  // Two turn ends pass the opponent's turn and come back to mine.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(banisher).Choose(fiend).Resolve();
  // Unlike the recovery Spell's card, this one must reach the hand without being shown to the
  // opponent.
  EXPECT_TRUE(fiend.IsLocation(LOCATION_HAND) && !board.WasShown(fiend, opponent));
  EXPECT_TRUE(banisher.IsLocation(LOCATION_REMOVED));
}

// The return names no player in what it declares, whoever uses it.
TEST(DarkWorld, TheBanishersReturnDeclaresNoPlayer) {
  // The opponent is made the turn player because it is the one activating. Starting with the
  // banisher already in the Graveyard skips the wait of the test above.
  Board board({.turn_player = opponent});
  Card banisher = board.Place(opponent, LOCATION_GRAVE, kBanisher);
  Card fiend = board.Place(opponent, LOCATION_REMOVED, kFiend);
  board.Activate(banisher)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_TOHAND, fiend, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_HAND));
}

TEST(DarkWorld, TheFusionScalesWithItsMaterialsAndClearsTheOpponentsField) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  // A monster and a Trap, so both the Monster Zone and the Spell & Trap Zone have something to
  // clear.
  Group theirs = board.Place(opponent, LOCATION_MZONE) +
                 board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card mine = board.Place(me, LOCATION_MZONE);
  Group materials = board.Place(me, LOCATION_HAND, kNamedMaterial) +
                    board.Place(me, LOCATION_HAND, kFiend) + board.Place(me, LOCATION_HAND, kFiend);
  board.Activate(PlaceWideFusionSpell(board)).Choose(materials).Trigger(fusion).Resolve();
  // Three materials give 3000, which is 1000 for each, and the defense follows the same count.
  EXPECT_EQ(fusion.GetAttack(), 3000);
  EXPECT_EQ(fusion.GetDefense(), 3000);
  EXPECT_TRUE(theirs.IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); }, 2));
  EXPECT_TRUE(mine.IsOnField());
}

TEST(DarkWorld, TheFusionNeedsItsNamedMaterialAndAFusionSummon) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  // Three Fiends are enough in number, but without the named material no Fusion Summon is
  // possible.
  board.Fill(me, LOCATION_HAND, 3, kFiend);
  EXPECT_FALSE(board.CanActivate(PlaceWideFusionSpell(board)));
  Card foe = board.Place(opponent, LOCATION_MZONE);
  // An effect summons the monster past its own conditions, without materials. With no Fusion
  // Summon behind it the trigger must not start, and with nothing counted the attack is 0.
  board.SummonByEffect(fusion, {.ignore_conditions = true, .ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(foe.IsOnField());
  EXPECT_EQ(fusion.GetAttack(), 0);
}

// Declining is accepted, so the clearing is optional even after a proper Fusion Summon.
TEST(DarkWorld, TheFusionCanLeaveTheOpponentsFieldStanding) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  Group materials = board.Place(me, LOCATION_HAND, kNamedMaterial) +
                    board.Place(me, LOCATION_HAND, kFiend) + board.Place(me, LOCATION_HAND, kFiend);
  board.Activate(PlaceWideFusionSpell(board)).Choose(materials).Decline(fusion).Resolve();
  EXPECT_TRUE(foe.IsOnField());
}

TEST(DarkWorld, TheFusionShieldsACardFromTheOpponentOnly) {
  // My card is activated in the opponent's turn, so the effect must be usable outside my own.
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card shielded = board.Place(me, LOCATION_MZONE);
  Card fodder = board.Place(me, LOCATION_HAND);
  board.Activate(fusion).Choose(shielded).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE) && fodder.IsReason(REASON_DISCARD));
  Effect shield = shielded.IsHasEffect(EFFECT_CANNOT_BE_EFFECT_TARGET);
  ASSERT_TRUE(shield);
  // A fresh card to discard, so the refusal below cannot be blamed on an empty hand.
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(fusion));  // once per turn
  // The shield lasts only until the turn ends.
  board.EndTurn().Resolve();
  EXPECT_FALSE(shielded.IsHasEffect(EFFECT_CANNOT_BE_EFFECT_TARGET));
}

// The flip happens after the choice and before the resolution, so the shield must be refused by a
// check made at that later moment.
TEST(DarkWorld, TheFusionDoesNotShieldATargetTurnedFaceDown) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card target = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_HAND);
  board.Activate(fusion)
      .Choose(target)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(target.IsHasEffect(EFFECT_CANNOT_BE_EFFECT_TARGET));
}

TEST(DarkWorld, TheFusionShieldsEvenWhenTheHandEmptiedMeanwhile) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card fodder = board.Place(me, LOCATION_HAND);
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  // The monster targets itself, and the only card that could be discarded leaves the hand first.
  // The shield does not depend on the discard taking place.
  board.Activate(fusion)
      .Choose(fusion)
      .Meanwhile([&] { Duel::SendtoGrave(fodder, REASON_EFFECT); })
      .Resolve();
  // An effect made from the opponent's card stands in for anything the opponent might aim; it is
  // only asked about and never activated.
  Effect aim = Effect::CreateEffect(spell);
  EXPECT_FALSE(fusion.IsCanBeEffectTarget(aim));
}

// The opponent's monster effect becomes a random discard from my hand, made by the opponent.
TEST(DarkWorld, TheTrapTurnsAMonsterEffectIntoTheOpponentsDiscard) {
  Board board({.turn_player = opponent});
  // The 100 life points act as a probe: 8100 would mean the effect ran as written, 8000 that it
  // was replaced.
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  Card returned = board.Place(me, LOCATION_MZONE, kSummoner);
  // The returned card joins these three, so all four cards in hand are summoners. Whichever one
  // the random discard hits, it comes back and raises the Fiend to 1500.
  for (int i = 0; i < 3; ++i) board.Place(me, LOCATION_HAND, kSummoner);
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card fiend = board.Place(opponent, LOCATION_MZONE, kFiend);
  board.Activate(quick).Respond(trap, 1).Choose(returned).By(me).Choose(fiend).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(returned.IsLocation(LOCATION_HAND) || returned.IsLocation(LOCATION_MZONE));
  // 3 + 1 returned - 1 discarded = 3.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  EXPECT_EQ(fiend.GetAttack(), 1500);
}

TEST(DarkWorld, TheTrapNeedsThreeCardsInHandAndAnOpponentsMonsterEffect) {
  struct Case {
    int hand;
    Player activating;
    CardType type;
    bool offered;
  };
  // The first row meets every condition; each of the others changes one value: two cards in hand,
  // a Trap instead of a monster effect, or my own effect.
  for (Case row : {Case{3, opponent, TYPE_MONSTER, true}, Case{2, opponent, TYPE_MONSTER, false},
                   Case{3, opponent, TYPE_TRAP, false}, Case{3, me, TYPE_MONSTER, false}}) {
    SCOPED_TRACE(row.hand);
    Board board;
    Card quick = board.PlaceQuick(row.activating, row.type);
    board.Fill(me, LOCATION_HAND, row.hand);
    Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
    Card returned = board.Place(me, LOCATION_MZONE, kSummoner);
    Play play = board.Activate(quick);
    (row.offered ? play.Respond(trap).Choose(returned) : play.NeverOffering(trap)).Resolve();
    EXPECT_EQ(returned.IsLocation(LOCATION_MZONE), !row.offered);
  }
}

TEST(DarkWorld, TheTrapCanReturnTheOpponentsDarkWorldMonster) {
  Board board({.turn_player = opponent});
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  Card theirs = board.Place(opponent, LOCATION_MZONE, kDestroyer);
  board.Fill(me, LOCATION_HAND, 3);
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  board.Activate(quick).Respond(trap, 1).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  // The target goes to its owner's hand, so mine gains nothing and only loses the discard: 3 - 1 =
  // 2.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(DarkWorld, TheFaceUpTrapAnswersOnceAChain) {
  Board board({.turn_player = opponent});
  Card first = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  Card second = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  // The second monster stays available as a target, so the trap's silence on the second effect
  // cannot come from having nothing to return.
  Group mine = board.Fill(me, LOCATION_MZONE, 2, kDarkWorld);
  board.Fill(me, LOCATION_HAND, 4);
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  // The chain is first, trap, second. Resolving backwards, second pays its 100 in full, then the
  // trap rewrites first, which pays nothing: 8000 + 100 = 8100.
  board.Activate(first)
      .Respond(trap)
      .Choose(mine[0])
      .By(opponent)
      .Respond(second)
      .Inspect([] { EXPECT_FALSE(Duel::GetChainInfo(2).triggering_effect.CheckCountLimit(me)); })
      .Resolve();
  EXPECT_TRUE(mine[1].IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(DarkWorld, TheTrapChangesNothingWhenItsTargetStays) {
  Board board({.turn_player = opponent});
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  Card returned = board.Place(me, LOCATION_MZONE, kSummoner);
  board.Fill(me, LOCATION_HAND, 3);
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  // The target is banished before the trap resolves, so nothing returns to the hand and the
  // replacement must not happen. The opponent gains 100 and my three cards stay.
  board.Activate(quick)
      .Respond(trap, 1)
      .Choose(returned)
      .Meanwhile([&] { Duel::Remove(returned, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
}

}  // namespace
