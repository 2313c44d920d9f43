/*
 * Covers a family of Fiend and ritual cards one effect at a time, from searches and negations to
 * Synchro Monsters that remember what they banished. Each test places cards on a Board, scripts
 * the answers to a play and lets Resolve carry it out, then checks locations, ATK and Life Points.
 * Tables of cases build a new Board for each row, so no use limit carries over between rows. Many
 * tests interfere between activation and resolution, using Meanwhile to move a card or turn it
 * facedown, to separate what is paid or declared at activation from what is applied at resolution.
 */
#include "board.h"

namespace {

constexpr Passcode kSearcher = 11248645;
constexpr Passcode kNegator = 13379114;
constexpr Passcode kLink = 13452889;
constexpr Passcode kDestroyer = 13744068;
constexpr Passcode kBurner = 14430063;
constexpr Passcode kBoost = 15725501;
constexpr Passcode kSynchro = 16172067;
constexpr Passcode kEquip = 21438286;
constexpr Passcode kExcavator = 22796548;
constexpr Passcode kRecycler = 24088928;
constexpr Passcode kPsychic = 24221808;
constexpr Passcode kSelfReviver = 25784595;
constexpr Passcode kWeakened = 28423537;
constexpr Passcode kDoomed = 28601770;
constexpr Passcode kTrader = 29603180;
constexpr Passcode kRitualSpell = 17888577;  // mentions the next one
constexpr Passcode kRitualMonster = 34072799;

// These descriptions leave ATK out, which yields 1000, as the boost test further down reads back.
// Battles against monsters of 500, 2000 or 3000 ATK count on that default.
const Plain kMember = {.setcodes = {SET_ARCHFIEND}};
const Plain kMemberSpell = {.type = TYPE_SPELL, .setcodes = {SET_ARCHFIEND}};
const Plain kRitual = {.type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {SET_ARCHFIEND}};
const Plain kFiend = {.race = RACE_FIEND};

// ---- The monsters and spells that search, negate and summon

TEST(Archfiend, ANormalSummonSearchesTwoOtherNamesAndLocksTheExtraDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSearcher);
  Card copy = board.Place(me, LOCATION_HAND, kSearcher);
  Card banished = board.Place(me, LOCATION_GRAVE, kMemberSpell);
  // Another copy of the searcher has the wrong name and the plain card below is no member, so
  // exactly two cards qualify and no choice is scripted.
  board.Place(me, LOCATION_DECK, kSearcher);
  Card first = board.Place(me, LOCATION_DECK, kMember);
  Card second = board.Place(me, LOCATION_DECK, kMemberSpell);
  board.Place(me, LOCATION_DECK);
  Card outsider = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card member = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_FUSION | TYPE_EFFECT, .setcodes = {SET_ARCHFIEND}});
  board.Summon(card).Trigger(card).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(first, opponent));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, outsider));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, member));
  // The lock's marker covers the same monsters.
  EXPECT_TRUE(outsider.IsHasEffect(CARD_CLOCK_LIZARD) && !member.IsHasEffect(CARD_CLOCK_LIZARD));
  // A second copy finds its search used up for the turn.
  board.Place(me, LOCATION_GRAVE, kMember);
  board.Place(me, LOCATION_DECK, kMember);
  board.Place(me, LOCATION_DECK, kMember);
  // The Normal Summon of the turn is already spent, so the copy is summoned from inside an effect.
  board.Do(me, [&](const Call&) { Duel::Summon(me, copy); }).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
  // These are the two cards found by the first search. Both searchers have left the hand, and the
  // copy added nothing although a cost and two targets were ready.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
}

TEST(Archfiend, TheSearchNeedsTwoCardsOfOtherNames) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_GRAVE, kMember);
  // With the searcher's own name ruled out, one eligible card remains in the Deck, so the trigger
  // is not offered and the hand ends up empty.
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_DECK, kMember);
  board.Summon(card).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Archfiend, OnlyYourRitualMonsterDestroyedByBattleRevivesTheSearcher) {
  struct Case {
    const char* what;
    Plain mine, theirs;
    bool revives;
  };
  // In each row one monster is destroyed by battle. A monster without a stated ATK has 1000, so
  // mine falls to 2000 in the first and third rows, and my 3000 beats the opponent's Ritual
  // Monster in the second.
  for (auto [what, mine, theirs, revives] :
       {Case{"your Ritual Monster", {.type = TYPE_RITUAL | TYPE_EFFECT}, {.attack = 2000}, true},
        {"the opponent's Ritual Monster", {.attack = 3000}, {.type = TYPE_RITUAL}, false},
        {"your other monster", {}, {.attack = 2000}, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card card = board.Place(me, LOCATION_GRAVE, kSearcher);
    Card attacker = board.Place(me, LOCATION_MZONE, mine);
    Card defender = board.Place(opponent, LOCATION_MZONE, theirs);
    // The play is held in a variable so that the trigger is scripted only for the row that should
    // offer one.
    Play play = board.Attack(attacker, defender);
    (revives ? play.Trigger(card) : play).Resolve();
    EXPECT_EQ(card.IsLocation(LOCATION_MZONE), revives);
  }
}

TEST(Archfiend, TheRevivalIsOncePerTurnForEveryCopy) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kSearcher);
  Card copy = board.Place(me, LOCATION_GRAVE, kSearcher);
  Card first = board.Place(me, LOCATION_MZONE, {.type = TYPE_RITUAL | TYPE_EFFECT});
  Card second = board.Place(me, LOCATION_MZONE, {.type = TYPE_RITUAL | TYPE_EFFECT});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(first, defender).Trigger(card).Resolve();
  // The second Ritual Monster falls the same way, but no trigger is scripted: the first copy's use
  // counts for the one still in the Graveyard.
  board.Attack(second, defender).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE) && copy.IsLocation(LOCATION_GRAVE));
}

TEST(Archfiend, ARitualMonsterInAnExtraMonsterZoneLetsTheSpellNegateACard) {
  for (bool extra : {true, false}) {
    SCOPED_TRACE(extra);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
    board.Place(me, extra ? LOCATION_EMZONE : LOCATION_MZONE, kRitual);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    ASSERT_EQ(board.CanActivate(card), extra);
    // In a Main Monster Zone the Ritual Monster does not enable the Spell, so there is nothing to
    // activate in that round.
    if (!extra) continue;
    board.Activate(card).Resolve();
    EXPECT_TRUE(theirs.IsDisabled());
    // A fresh monster that is not yet negated gives the Spell a target, so its refusal comes from
    // the limit per turn.
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    EXPECT_FALSE(board.CanActivate(card));
    board.EndTurn().Resolve();
    EXPECT_FALSE(theirs.IsDisabled());
  }
}

TEST(Archfiend, ANegationTargetTurnedFacedownKeepsItsEffects) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
  board.Place(me, LOCATION_EMZONE, kRitual);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(card)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turning the monster face-up again shows that no negation was waiting on it: it was facedown at
  // resolution and was passed over.
  board.ChangePosition(opponent, theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(theirs.IsDisabled());
}

TEST(Archfiend, BanishedFromTheHandTheSpellSearchesButNotFromTheGraveyard) {
  for (Location from : {LOCATION_HAND, LOCATION_GRAVE}) {
    Board board;
    Card card = board.Place(me, from, kNegator);
    Card wanted = board.Place(me, LOCATION_DECK, kMember);
    board.Place(me, LOCATION_DECK, kNegator);
    // The banishing effect still has this card to deal with afterwards, so the banishment is not
    // the last thing to happen, and the trigger must be offered all the same.
    Card after = board.Place(opponent, LOCATION_HAND);
    Play play = board.BanishAmidEffect(opponent, card, after);
    (from == LOCATION_HAND ? play.Trigger(card) : play).Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_HAND), from == LOCATION_HAND);
    if (from == LOCATION_GRAVE) continue;
    Card copy = board.Place(me, LOCATION_HAND, kNegator);
    board.Place(me, LOCATION_DECK, kMember);
    board.Banish(opponent, copy).Resolve();  // once per turn
    // The count of 1 is the card found by the first copy. The second was banished from the hand
    // with another member in the Deck, yet searched nothing.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  }
}

// The searches are declared for no player, whoever uses the card: here its user is the opponent.
TEST(Archfiend, TheSearchesAreDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the searcher's two names");
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_HAND, kSearcher);
    board.Place(opponent, LOCATION_GRAVE, kMemberSpell);
    board.Place(opponent, LOCATION_DECK, kMember);
    board.Place(opponent, LOCATION_DECK, kMemberSpell);
    board.Summon(card)
        .Trigger(card)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 2, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the banished spell's search");
    Board board;
    Card card = board.Place(opponent, LOCATION_HAND, kNegator);
    board.Place(opponent, LOCATION_DECK, kMember);
    board.Banish(me, card)
        .Trigger(card)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

// In the left Extra Monster Zone the Link monster points to your zones 0 and 2, and to your
// opponent's zone 3.
TEST(Archfiend, TheLinkMonsterTakesWhatItDestroyedOnceItsNeighbourIsTributed) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  Card neighbour = board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
  // Zones 1 to 4 are filled, so tributing the neighbour in zone 0 opens the one place of mine
  // where the destroyed monster can arrive.
  for (int sequence : {1, 2, 3, 4}) board.Place(me, LOCATION_MZONE, {}, {.sequence = sequence});
  // This monster holds the opponent's zone that the Link monster points to, so the summon can go
  // to my side only and no question about the field is scripted.
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, {.sequence = 3});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500}, {.sequence = 0});
  board.Attack(link, theirs).Trigger(link).Choose({neighbour}).Resolve();
  EXPECT_TRUE(neighbour.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(me));
  EXPECT_EQ(theirs.GetSequence(), 0);
}

TEST(Archfiend, SummonedToTheOpponentsFieldTheDestroyedMonsterGivesASecondAttack) {
  for (bool to_own : {true, false}) {
    SCOPED_TRACE(to_own);
    Board board;
    Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
    board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
    // Standing in the opponent's zone 3, this monster vacates a linked zone when it is destroyed.
    // Both fields are then possible, and Yes or No decides between them.
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500}, {.sequence = 3});
    Play play = board.Attack(link, theirs).Trigger(link);
    (to_own ? play.Yes() : play.No()).Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(theirs.IsControler(me), to_own);
    // The second attack is granted only when the monster goes back to the opponent.
    EXPECT_EQ(board.CanAttack(link), !to_own);
  }
}

// The destroyed attacker's own trigger banishes it from the Graveyard as its cost before the Link
// monster's link is activated: the monster in banishment is not the one destroyed, and stays there.
TEST(Archfiend, TheLinkMonsterTakesNoMonsterThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
  Card theirs =
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 500}, {.sequence = 3});
  board.BanishesItselfOn(theirs, EVENT_BATTLE_DESTROYED);
  board.Attack(theirs, link).Trigger(theirs).NeverOffering(link).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
}

TEST(Archfiend, WithNothingToTributeTheLinkMonsterIsNotOffered) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  // Zone 1 is not among the zones the Link monster points to, so this monster cannot be tributed,
  // and the play is scripted without a trigger.
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 1});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500}, {.sequence = 3});
  board.Attack(link, theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

TEST(Archfiend, TheFiendSummonsItselfDestroyingItsTargetsAndGainsTheirFoesAttack) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDestroyer);
  Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
  Card warrior = board.Place(me, LOCATION_MZONE);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 800});
  // The activation destroys both of my monsters and summons the card, whose arrival sets off the
  // second effect.
  board.Activate(card).Choose({fiend, warrior}).Trigger(card).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE) && warrior.IsLocation(LOCATION_GRAVE));
  // The gain is 1200 + 800 = 2000, for a total of 4500, and the opponent's monsters lend their ATK
  // without being destroyed.
  EXPECT_EQ(card.GetAttack(), 2500 + 2000);
  EXPECT_TRUE(first.IsOnField() && second.IsOnField());
  board.EndTurn().Resolve();
  // Two turn ends reach my next turn, where the gain still stands. The third passes that turn's
  // End Phase and returns the ATK to 2500.
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetAttack(), 4500) << "until the End Phase of your next turn";
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetAttack(), 2500);
}

// The gain names no player in what it declares, whoever uses it.
TEST(Archfiend, TheFiendsGainDeclaresNoPlayer) {
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_HAND, kDestroyer);
  Card fiend = board.Place(opponent, LOCATION_MZONE, kFiend);
  board.Place(me, LOCATION_MZONE, {.attack = 1200});
  board.Activate(card)
      .Choose({fiend})
      .Trigger(card)
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_ATKCHANGE);
        // The lines below dereference the optional, so the test must stop here if nothing was
        // declared.
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(card));
        EXPECT_EQ(info->player, PLAYER_0);
        EXPECT_EQ(info->param, 1200);
      })
      .Resolve();
  EXPECT_EQ(card.GetAttack(), 2500 + 1200);
}

TEST(Archfiend, TheFiendTurnedFacedownGainsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDestroyer);
  Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
  board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Activate(card)
      .Choose({fiend})
      .Trigger(card)
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(opponent, card, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(card.GetAttack(), 2500);
}

TEST(Archfiend, TheFiendNeedsAFiendAmongItsTargetsOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDestroyer);
  Card copy = board.Place(me, LOCATION_HAND, kDestroyer);
  Card warrior = board.Place(me, LOCATION_MZONE);
  // The lone monster here is no Fiend, and the targets must include one.
  EXPECT_FALSE(board.CanActivate(card));
  Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
  board.Activate(card).Choose({fiend}).Resolve();  // nothing of the opponent's to target
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE) && warrior.IsOnField());
  // A new Fiend gives the copy a valid target, so what refuses it is the limit shared by both
  // cards.
  board.Place(me, LOCATION_MZONE, kFiend);
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Archfiend, OnlyTheOpponentsAttacksBurnWhileInAttackPosition) {
  struct Case {
    const char* what;
    Player turn;
    Position position;
    int opponents_lp;
  };
  for (auto [what, turn, position, lp] :
       {Case{"the opponent attacks", opponent, POS_FACEUP_ATTACK, 7500},
        {"in Defense Position", opponent, POS_FACEUP_DEFENSE, 8000},
        {"you attack", me, POS_FACEUP_ATTACK, 8000}}) {
    SCOPED_TRACE(what);
    Board board({.turn_player = turn});
    board.Place(me, LOCATION_MZONE, kBurner, {.position = position});
    Card attacker = board.Place(turn, LOCATION_MZONE, {.attack = 0});
    // Attackers and defenders have 0 ATK, so battle costs no Life Points and a total of 7500 is
    // purely the 500 of the effect. On the opponent's turn a defender is placed for the attack; on
    // mine the empty card makes it a direct one.
    board.Attack(attacker, turn == me ? Card() : board.Place(me, LOCATION_MZONE, {.attack = 0}))
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), lp);
  }
}

TEST(Archfiend, TheBoostDestroysOnlyWhatHasLowerOriginalAttack) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kBoost);
  // The gain of 600 takes this monster from 1400 to 2000, and that new value is the bar: 1999 is
  // below it and destroyed, 2000 is not.
  Card member = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ARCHFIEND}, .attack = 1400});
  Card lower = board.Place(opponent, LOCATION_MZONE, {.attack = 1999});
  Card equal = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The opponent answers with the watcher, so By(me) returns the questions to me before Yes
  // accepts the destruction.
  board.Activate(card).Respond(watcher).By(me).Yes().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the monster was targeted";
  EXPECT_EQ(member.GetAttack(), 2000);
  EXPECT_TRUE(lower.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(equal.IsOnField());
  // The member is still a face-up target, so the second Spell is refused for the limit per turn.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kBoost)));
  board.EndTurn().Resolve();
  EXPECT_EQ(member.GetAttack(), 2000) << "the gain lasts";
}

TEST(Archfiend, ABoostTargetTurnedFacedownGainsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kBoost);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  board.Activate(card)
      .Meanwhile([&] { Duel::ChangePosition(member, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(opponent, member, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(member.GetAttack(), 1000);
}

TEST(Archfiend, TheBoostNeedsAFaceupArchfiend) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kBoost);
  board.Place(me, LOCATION_MZONE);
  // One monster is face-up but no member, the other a member but facedown; neither will do as a
  // target.
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(Archfiend, FromTheGraveyardTheBoostFetchesALevelSixFiendWith2500Attack) {
  struct Case {
    const char* what;
    Plain fiend;
    bool offered;
  };
  // The first row fits in every respect, and each later row alters one property, so every
  // condition is tested by itself.
  for (auto [what, fiend, offered] :
       {Case{"the very one", {.race = RACE_FIEND, .level = 6, .attack = 2500}, true},
        {"Level 5", {.race = RACE_FIEND, .level = 5, .attack = 2500}, false},
        {"not a Fiend", {.level = 6, .attack = 2500}, false},
        {"2400 ATK", {.race = RACE_FIEND, .level = 6, .attack = 2400}, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card card = board.Place(me, LOCATION_GRAVE, kBoost);
    Card wanted = board.Place(me, LOCATION_GRAVE, fiend);
    ASSERT_EQ(board.CanActivate(card), offered);
    if (!offered) continue;
    board.Activate(card).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED) && wanted.IsLocation(LOCATION_HAND));
    EXPECT_FALSE(board.WasShown(wanted, opponent));  // it comes from the Graveyard unshown
  }
}

TEST(Archfiend, TheSynchroClearsTheFieldAndAloneMayAttack) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card later = board.Place(me, LOCATION_HAND);
  board.Activate(synchro).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  // This monster serves two checks: it gives the wipe something to destroy, so the refusal is the
  // limit per turn, and it shows that monsters other than the Synchro may not attack.
  board.Summon(later).Resolve();
  EXPECT_FALSE(board.CanActivate(synchro));
  EXPECT_FALSE(board.CanAttack(later));
  EXPECT_TRUE(board.CanAttack(synchro));
}

TEST(Archfiend, TheSynchroWipesOnlyInMainPhaseOne) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  // There is something to destroy, so only the phase can explain the refusal in Main Phase 2.
  board.Place(opponent, LOCATION_MZONE);
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(synchro));
}

TEST(Archfiend, InTheBattlePhaseTheSynchroNegatesAnActivationAndGrows) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card trap = board.PlaceQuick(opponent);
  // With 0 ATK on the defender, the damage equals the Synchro's whole ATK and so reveals whether
  // it grew before damage was dealt.
  board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Attack(synchro, Duel::GetFieldCard(opponent, LOCATION_MZONE, 0))
      .RespondWhen([] { return Duel::IsBattlePhase(); }, trap)
      .Respond(synchro)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  // The base of 3000 plus the gain of 500 for the negation makes 3500, all of it dealt as damage.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3500);
  Card second = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 0});
  // The negation was used this turn, so the Synchro is not offered again. The attacker has 0 ATK,
  // and the total changes only by the 100 the opponent recovers.
  board.Attack(other).Respond(second).NeverOffering(synchro).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3500 + 100);
}

TEST(Archfiend, TheSynchroTurnedFacedownNegatesButDoesNotGrow) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card trap = board.PlaceQuick(opponent);
  board.ToBattlePhase()
      .RespondWhen([] { return Duel::IsBattlePhase(); }, trap)
      .Respond(synchro)
      .Meanwhile([&] { Duel::ChangePosition(synchro, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  board.ChangePosition(opponent, synchro, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(synchro.GetAttack(), 3000);
}

TEST(Archfiend, OutsideTheBattlePhaseTheSynchroLetsActivationsBe) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  // The opponent responds to the Synchro's own wipe during the Main Phase. The recovery goes
  // through, giving 8000 + 100.
  board.Activate(synchro).Respond(trap).NeverOffering(synchro).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(Archfiend, TheSynchrosAndTheLinkMonsterHaveTheirMaterials) {
  struct Case {
    const char* what;
    Passcode code;
    std::vector<Plain> materials;
    bool summonable;
  };
  const Plain kTuner3 = {.type = TYPE_TUNER | TYPE_EFFECT, .level = 3};
  const Plain kPsychicTuner = {.type = TYPE_TUNER | TYPE_EFFECT, .race = RACE_PSYCHIC, .level = 2};
  const Plain kPsychic3 = {.race = RACE_PSYCHIC, .level = 3};
  const Plain kCyberse = {.race = RACE_CYBERSE};
  // Failing rows keep the totals of the passing ones, so that only the kind of material differs.
  // Both rows for the first Synchro add up to 10 (3 + 3 + 4), and the second has one Tuner too
  // few. The Psychic rows add up to 8, as 2 + 3 + 3 or 2 + 6, and fail for a Tuner of the wrong
  // Type or for a single non-Tuner.
  for (auto [what, code, materials, summonable] :
       {Case{"two Tuners and one more", kSynchro, {kTuner3, kTuner3, {.level = 4}}, true},
        {"one Tuner and two more", kSynchro, {kTuner3, {.level = 3}, {.level = 4}}, false},
        {"Psychics", kPsychic, {kPsychicTuner, kPsychic3, kPsychic3}, true},
        {"a Tuner of another Type",
         kPsychic,
         {{.type = TYPE_TUNER | TYPE_EFFECT, .level = 2}, kPsychic3, kPsychic3},
         false},
        {"only one other Psychic",
         kPsychic,
         {kPsychicTuner, {.race = RACE_PSYCHIC, .level = 6}},
         false},
        {"Cyberse monsters", kLink, {kCyberse, kCyberse, kCyberse}, true},
        {"one of another Type", kLink, {kCyberse, kCyberse, {}}, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card extra = board.Place(me, LOCATION_EXTRA, code);
    for (const Plain& material : materials) board.Place(me, LOCATION_MZONE, material);
    EXPECT_EQ(board.CanSpecialSummon(extra), summonable);
  }
}

TEST(Archfiend, TheSynchroCannotBeRevived) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  // The usual revive limit is waived here, so the Synchro must be held back by a summoning
  // condition of its own.
  board.SummonByEffect(synchro, {.ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
}

TEST(Archfiend, TheEquipHalvesTheEquippedAttackRoundedDownOffTheOpponents) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  // The odd value exposes the rounding: half of 2501 is 1250, and 2000 - 1250 = 750.
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 2501});
  board.Equip(equip, monster);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Activate(equip).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 750);
  Card later = board.Place(opponent, LOCATION_HAND, {.attack = 2000});
  // A monster that arrives after the effect resolved keeps its full ATK, so the loss belongs to
  // the monsters present at that time.
  board.SummonByEffect(later).Resolve();
  EXPECT_EQ(later.GetAttack(), 2000);
  EXPECT_FALSE(board.CanActivate(equip));
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetAttack(), 2000);
}

TEST(Archfiend, TheEquipReturnsToTheHandForLifePointsOncePerTurn) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  Card copy = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Equip(equip, monster);
  board.Equip(copy, monster);
  // Both copies are destroyed together, but one trigger is scripted and 1000 Life Points are paid
  // once, leaving 7000.
  board.Destroy(opponent, Group::FromCards({equip, copy})).By(me).Trigger(equip).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

TEST(Archfiend, TheEquipThatLeftTheGraveyardIsNotReturned) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  board.Equip(equip, board.Place(me, LOCATION_MZONE));
  board.Destroy(opponent, equip)
      .By(me)
      .Trigger(equip)
      .Meanwhile([&] { Duel::Remove(equip, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

TEST(Archfiend, TheEquipThatLostItsMonsterFirstStaysInTheGraveyard) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Equip(equip, monster);
  // Destroying the monster takes the equip along with it. The return is not offered in that case,
  // and no Life Points are paid.
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Archfiend, TheExcavatorAddsTheTopCardOnlyIfItWasDeclared) {
  for (bool named : {true, false}) {
    SCOPED_TRACE(named);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kExcavator, {.position = POS_FACEUP});
    // A fixed code gives the card a name that can be announced. The other round announces the
    // excavator's own code, which is wrong for this card, so it goes to the Graveyard.
    Card top = board.Place(me, LOCATION_DECK, {.code = 900100});
    board
        .Do(opponent,
            [](const Call&) {
              Duel::SendtoGrave(Duel::GetFieldGroup(opponent, LOCATION_DECK), REASON_EFFECT);
            })
        .Resolve();  // only your own Deck matters
    board.Activate(card).Announce(named ? 900100 : kExcavator).Resolve();
    // The 500 are gone in both rounds, whether or not the announcement was right.
    EXPECT_EQ(Duel::GetLP(me), 7500);
    EXPECT_TRUE(top.IsLocation(named ? LOCATION_HAND : LOCATION_GRAVE));
    EXPECT_FALSE(board.CanActivate(card));
  }
}

// ---- The Fiends that stand on their own

TEST(Archfiend, TheRecyclerReturnsThreeCardsToTheDeckBottomsAndSummonsItself) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kRecycler);
  Card named = board.Place(me, LOCATION_GRAVE, kRecycler);  // mentions the ritual
  Card mine = board.Place(me, LOCATION_REMOVED);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  // A facedown banished card lies beside the valid ones and is left out of the choice.
  board.Place(me, LOCATION_REMOVED, {}, {.position = POS_FACEDOWN});
  // Two of the three cards go back to my own Deck, so First settles which of them is placed first;
  // the opponent's card returns to theirs.
  board.Activate(card).Choose({named, mine, theirs}).First(mine).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(named.IsLocation(LOCATION_DECK) && mine.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(Archfiend, TheRecyclerThatLeftItsPlaceIsNotSummoned) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kRecycler);
  Card named = board.Place(me, LOCATION_GRAVE, kRecycler);
  Card mine = board.Place(me, LOCATION_GRAVE);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.Activate(card)
      .Choose({named, mine, theirs})
      .Meanwhile([&] { Duel::Remove(card, POS_FACEUP, REASON_EFFECT); })
      .First(mine)
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
}

TEST(Archfiend, TheRecyclerNeedsACardThatMentionsTheRitualOtherThanItself) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kRecycler);
  board.Place(me, LOCATION_GRAVE);
  board.Place(me, LOCATION_GRAVE);
  board.Place(opponent, LOCATION_GRAVE);
  // Three other cards are available, so the number is right. The one card that mentions the ritual
  // is the activating card, and it may not count itself.
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(Archfiend, SentToTheGraveyardTheRecyclerTradesARitualSpellForItsMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kRecycler);
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_RITUAL});
  Card monster = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT});
  board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT});
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});  // mentions no monster
  // Listing the monster's code makes this Spell mention it. The other Ritual Monster in the Deck
  // is named by nothing and the Spell in the hand names nothing, so a single pair fits and no
  // choice is scripted.
  spell.GetMetatable().listed_names = {monster.GetCode()};
  board.Destroy(opponent, card).Trigger(card).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND) && board.WasShown(monster, opponent));
  Card second = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_RITUAL});
  second.GetMetatable().listed_names = {monster.GetCode()};
  // A second matching pair now waits in the Deck under the same code, so the copy's silence is due
  // to the limit per turn.
  board.Place(me, LOCATION_DECK, {.code = monster.GetCode(), .type = TYPE_RITUAL | TYPE_EFFECT});
  Card copy = board.Place(me, LOCATION_MZONE, kRecycler);
  board.Destroy(opponent, copy).Resolve();  // once per turn
  EXPECT_TRUE(second.IsLocation(LOCATION_DECK));
}

TEST(Archfiend, ThePsychicSynchroBringsBackWhatItBanishedOverSeveralTurns) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kPsychic);
  Card first = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
  Card second = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC, .level = 3});
  board.Place(me, LOCATION_GRAVE);  // not a Psychic
  board.Activate(synchro).Choose({first}).Resolve();
  // The other Psychic is still in the Graveyard, so the effect has a target and is refused only
  // because it was used this turn.
  EXPECT_FALSE(board.CanActivate(synchro));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(synchro).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_REMOVED));
  // One card was banished on each of two turns, and both are offered when the Synchro is
  // destroyed: later uses add to the record and do not replace it.
  board.Destroy(opponent, synchro).By(me).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
}

TEST(Archfiend, ThePsychicSynchroThatLeftAsItBanishedKeepsOnlyWhatItBanishedBefore) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kPsychic);
  Card first = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
  board.Activate(synchro).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Placed only now, so the first activation had a single card to take and the two uses stay
  // apart.
  Card second = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC, .level = 3});
  // The Synchro is destroyed before this second use resolves. It revives what it had already
  // banished, and the card banished afterwards is not tied to it.
  board.Activate(synchro).Meanwhile([&] { Duel::Destroy(synchro, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_REMOVED));
}

TEST(Archfiend, ThePsychicSynchroBringsBackAsManyAsThereIsRoomFor) {
  for (bool one_at_a_time : {false, true}) {
    SCOPED_TRACE(one_at_a_time);
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, kPsychic);
    Group banished;
    for (int level : {1, 2, 3}) {
      Card psychic = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC, .level = level});
      banished.AddCard(psychic);
      // Each round banishes one Psychic and then passes two turns, because the effect works once
      // per turn. After the loop three cards are on record.
      board.Activate(synchro).Choose({psychic}).Resolve();
      board.EndTurn().Resolve();
      board.EndTurn().Resolve();
    }
    if (one_at_a_time) {
      // Both branches leave room for one monster by different means: this effect allows one
      // Special Summon at a time, while four extra monsters leave only the zone the Synchro gives
      // up.
      board.Affect(me, CARD_BLUEEYES_SPIRIT);
    } else {
      board.Fill(me, LOCATION_MZONE, 4);
    }
    board.Destroy(opponent, synchro).By(me).Choose({banished[1]}).Resolve();
    EXPECT_TRUE(banished[1].IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 2);
  }
}

TEST(Archfiend, WithNoZoneThePsychicSynchroBringsNothingBack) {
  Board board;
  // From the Extra Monster Zone the Synchro frees no Main Monster Zone when it goes, so the five
  // monsters placed later leave no room.
  Card synchro = board.Place(me, LOCATION_EMZONE, kPsychic);
  Card psychic = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
  board.Activate(synchro).Resolve();
  board.Fill(me, LOCATION_MZONE, 5);
  board.Destroy(opponent, synchro).Resolve();
  EXPECT_TRUE(psychic.IsLocation(LOCATION_REMOVED));
}

TEST(Archfiend, ThePsychicSynchroReturnedToTheHandForgetsWhatItBanished) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kPsychic);
  Card psychic = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
  board.Activate(synchro).Resolve();
  // A Synchro returned to the hand goes to the Extra Deck instead. When it is summoned again and
  // destroyed, the earlier banishment is no longer on its record.
  board.SendToHand(opponent, synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  board.SummonByEffect(synchro, {.ignore_revive_limit = true}).Resolve();
  board.Destroy(opponent, synchro).Resolve();
  EXPECT_TRUE(psychic.IsLocation(LOCATION_REMOVED));
}

TEST(Archfiend, TheSelfReviverLocksTheExtraDeckToDarkDragonSynchros) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kSelfReviver);
  Card paid = board.Place(me, LOCATION_HAND);
  Card dragon = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_SYNCHRO | TYPE_EFFECT,
                             .attribute = ATTRIBUTE_DARK,
                             .race = RACE_DRAGON,
                             .level = 8});
  // This differs from the monster above in Attribute alone, so its refusal shows that DARK is part
  // of the condition.
  Card light = board.Place(me, LOCATION_EXTRA,
                           {.type = TYPE_SYNCHRO | TYPE_EFFECT,
                            .attribute = ATTRIBUTE_LIGHT,
                            .race = RACE_DRAGON,
                            .level = 8});
  Card copy = board.Place(me, LOCATION_HAND, kSelfReviver);
  board.Activate(card).Choose({paid}).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE) && card.IsLocation(LOCATION_MZONE));
  // A card to pay with is put back in the hand, so the copy is refused for the limit and not for
  // its cost.
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(copy));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, dragon));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, light));
  EXPECT_TRUE(light.IsHasEffect(CARD_CLOCK_LIZARD) && !dragon.IsHasEffect(CARD_CLOCK_LIZARD));
}

TEST(Archfiend, TheSelfReviverLocksEvenWhenItCannotArrive) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSelfReviver);
  board.Place(me, LOCATION_HAND);
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  board.Activate(card)
      .Meanwhile([&] { Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
}

TEST(Archfiend, TheSelfReviverMovesALevelByOneAfterSendingAFiendTuner) {
  struct Case {
    int level;
    int option;
    int result;
  };
  // Option 1 lowers the Level and option 0 raises it. A Level 1 monster cannot go lower, so no
  // question is scripted and it becomes Level 2.
  for (auto [level, option, result] : {Case{4, 1, 3}, {4, 0, 5}, {1, 0, 2}}) {
    SCOPED_TRACE(level * 10 + option);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kSelfReviver);
    Card monster = board.Place(me, LOCATION_MZONE, {.level = level});
    Card tuner = board.Place(me, LOCATION_DECK, {.type = TYPE_TUNER, .race = RACE_FIEND});
    // This Tuner is no Fiend, so the Fiend Tuner above is sent without a choice.
    board.Place(me, LOCATION_DECK, {.type = TYPE_TUNER});
    Play play = board.Activate(card).Choose({monster});
    (level > 1 ? play.Option(option) : play).Resolve();
    EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(monster.GetLevel(), result);
    // Another Fiend Tuner keeps the cost payable, which leaves the limit per turn as the reason
    // for the refusal.
    board.Place(me, LOCATION_DECK, {.type = TYPE_TUNER, .race = RACE_FIEND});
    EXPECT_FALSE(board.CanActivate(card, 1));
  }
}

TEST(Archfiend, SummonedWithoutTributesTheWeakenedFiendIsSmallerAndDoomed) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kWeakened);
  board.Summon(card).Resolve();
  // Summoned without a Tribute, it has 1500 ATK in place of the 2400 seen in the next test, and
  // the turn's end sends it to the Graveyard.
  EXPECT_EQ(card.GetAttack(), 1500);
  EXPECT_EQ(card.GetDefense(), 1000);
  board.EndTurn().Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

TEST(Archfiend, TributeSummonedTheWeakenedFiendKeepsItsStatistics) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kWeakened);
  board.Place(me, LOCATION_MZONE);
  // With a monster to Tribute, both ways of summoning are open and the player is asked. Option 0
  // takes the Tribute, which spares the card both the loss of ATK and the End Phase.
  board.Summon(card).Option(0).Resolve();
  EXPECT_EQ(card.GetAttack(), 2400);
  board.EndTurn().Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
}

TEST(Archfiend, WhileTheWeakenedFiendStandsOnlyFiendsMayBeSpecialSummoned) {
  Board board;
  board.Place(me, LOCATION_MZONE, kWeakened);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kFiend)));
  // The restriction binds the controller alone: the opponent may still summon a monster that is no
  // Fiend.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND)));
}

TEST(Archfiend, TheWeakenedFiendBanishesAnArchfiendToDestroyACard) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kWeakened);
  Card paid = board.Place(me, LOCATION_GRAVE, kMemberSpell);
  board.Place(me, LOCATION_GRAVE);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Activate(card).Choose({theirs}).Resolve();
  // A new member in the Graveyard restores the cost and a second Spell remains to be destroyed, so
  // the limit per turn is what refuses the next use.
  board.Place(me, LOCATION_GRAVE, kMemberSpell);
  EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED) && theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(Archfiend, TheDoomedFiendIsDestroyedAndHurtsOnlyWhileFaceup) {
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kDoomed);
    board.Summon(card).Resolve();
    if (turned) {
      // Turned down before the turn ends, the monster is neither destroyed nor costs its
      // controller the 1000 Life Points.
      board.ChangePosition(opponent, card, POS_FACEDOWN_DEFENSE).Resolve();
    }
    board.EndTurn().Resolve();
    EXPECT_EQ(card.IsLocation(LOCATION_GRAVE), !turned);
    EXPECT_EQ(Duel::GetLP(me), turned ? 8000 : 7000);
  }
}

TEST(Archfiend, TheDoomedFiendTurnedFacedownInAnswerSurvivesTheEndPhase) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDoomed);
  board.Summon(card).Resolve();
  // Here the End Phase effect has already started when the monster is turned down, and its state
  // is checked again at resolution.
  board.EndTurn().Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_TRUE(card.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Archfiend, NoMonsterOfLevelFourIsSummonedWithoutTributes) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDoomed);
  // Lowering Level 6 by 2 gives Level 4, which needs no Tribute anyway. This is an ordinary Normal
  // Summon, so the card is not doomed at the end of the turn.
  board.Affect(card, EFFECT_UPDATE_LEVEL, -2);
  board.Summon(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
}

TEST(Archfiend, TheTraderGainsHalfTheOriginalAttackOfTheFiendsItDestroys) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kTrader);
  Card mine = board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND, .attack = 1000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_FIEND, .attack = 1500});
  // A second candidate on the opponent's side makes the second choice a real one.
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_FIEND, .attack = 1500});
  board.Activate(card).Choose({mine}).Choose({theirs}).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  // Half of 1000 + 1500 is 1250, added to the base of 1700 until the turn ends.
  EXPECT_EQ(card.GetAttack(), 1700 + 1250);
  EXPECT_FALSE(board.CanActivate(card));
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetAttack(), 1700);
}

TEST(Archfiend, TheTraderTurnedFacedownGainsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kTrader);
  Card mine = board.Place(me, LOCATION_MZONE, kFiend);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kFiend);
  board.Activate(card)
      .Choose({mine})
      .Choose({theirs})
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The monster is turned face-up again so that its ATK can be read: the value is still the base,
  // because it was facedown when the gain would have been applied.
  board.ChangePosition(opponent, card, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(card.GetAttack(), 1700);
}

TEST(Archfiend, TheTraderGainsNothingForOtherCardsOrForItself) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kTrader);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card hidden = board.Place(opponent, LOCATION_MZONE, kFiend, {.position = POS_FACEDOWN_DEFENSE});
  // One choice is scripted, since the opponent has a single card. The Spell is no Fiend and the
  // opponent's Fiend was facedown, so neither adds to the base of 1700.
  board.Activate(card).Choose({mine}).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(card.GetAttack(), 1700);
}

// The activation names its Damage Step hint once, as the one mask read in both turns.
TEST(Archfiend, TheBoostGivesItsDamageStepHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kBoost), EFFECT_TYPE_ACTIVATE, LOCATION_NONE,
                    TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP);
}

}  // namespace
