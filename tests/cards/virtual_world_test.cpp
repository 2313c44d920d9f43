/*
 * Checks the rules of six cards by playing short scenarios on a simulated duel. A scenario sets up
 * its own Board, places real cards by passcode beside Plain ones described by their fields, then
 * starts an activation, summon, attack or destruction. The calls chained after it script the
 * answers to prompts in the order they come up, and Resolve ends the chain. Only then do the
 * checks read card locations, stats and what may still be activated or summoned. Cards placed
 * later in a scenario add to the same board, so once-per-turn uses and locks from earlier steps
 * still apply to them.
 */
#include "board.h"

namespace {

// Placing one of these puts the real card, with its effects, on the board; everything around it
// can then be a Plain with just the traits that the rule under test reads.
constexpr Passcode kSender = 12571621, kReturner = 13364097, kPlacer = 14886190,
                   kShifter = 18249921, kWyrm = 20799347, kXyz = 27069566;

const Plain kWorld = {.setcodes = {SET_VIRTUAL_WORLD}};
const Plain kGate = {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_VIRTUAL_WORLD_GATE}};

// Probes the summon lock that some of these cards leave on their player. It asks about a newly
// placed card, so each call leaves one more card in my hand; take this into account before
// counting or offering cards from the hand.
bool CanSummonLevel(Board& board, int level) {
  return Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, {.level = level}));
}

TEST(VirtualWorld, TheSenderSendsACardOfAnotherKindAndComesOut) {
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card trap = board.Place(me, LOCATION_SZONE,
                          {.type = TYPE_TRAP | TYPE_CONTINUOUS, .setcodes = {SET_VIRTUAL_WORLD}},
                          {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_DECK, kWorld);
  Card spell =
      board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VIRTUAL_WORLD}});
  // This Trap shares its kind with the targeted Trap, so it must be missing from the offered
  // cards, which are just the monster and the Spell.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_VIRTUAL_WORLD}});
  board.Activate(sender).Choose({trap}).Offering({monster, spell}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(sender.IsLocation(LOCATION_MZONE) && sender.IsControler(me));
  // The lock begins between these two values: Level 2 is refused and Level 3 is allowed.
  EXPECT_FALSE(CanSummonLevel(board, 2));
  EXPECT_TRUE(CanSummonLevel(board, 3));
  // A Link Monster has neither Level nor Rank, so it is refused even though its level field says
  // 3. The Xyz Monster below has the same 3 as its Rank and passes, which shows that Rank counts
  // like Level.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(
      me, board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK, .level = 3})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
      me, board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 3})));
  // Once per turn by name: a second copy waits, though the trap and the Deck's monster are left.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSender)));
}

TEST(VirtualWorld, TheSendersEndPhaseReturnIsOptional) {
  for (bool yes : {true, false}) {
    Board board;
    Card sender = board.Place(me, LOCATION_HAND, kSender);
    Card target = board.Place(me, LOCATION_MZONE, kWorld);
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VIRTUAL_WORLD}});
    // By the End Phase the Graveyard also holds another copy of the sender and the Spell sent from
    // the Deck, yet this is the card expected to return.
    Card back = board.Place(me, LOCATION_GRAVE, kWorld);
    board.Place(me, LOCATION_GRAVE, kSender);
    board.Activate(sender).Choose({target}).Resolve();
    // The End Phase return depends on the sender having come out, so the test stops here if it did
    // not; otherwise the "no" round would pass without proving anything.
    ASSERT_TRUE(sender.IsLocation(LOCATION_MZONE));
    if (yes) {
      board.EndTurn().Yes().Resolve();
    } else {
      board.EndTurn().No().Resolve();
    }
    EXPECT_EQ(back.IsLocation(LOCATION_HAND), yes);
  }
}

// The target goes back to the hand between activation and resolution. The sender then stays in the
// hand, but the summon lock must still be applied, so the lock cannot depend on the summon having
// succeeded.
TEST(VirtualWorld, TheSenderLocksEvenWhenItsTargetIsGone) {
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card target = board.Place(me, LOCATION_MZONE, kWorld);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VIRTUAL_WORLD}});
  board.Activate(sender).Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(sender.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(CanSummonLevel(board, 1));
  EXPECT_FALSE(board.CanActivate(sender));
}

// The same monster stands on the field in two roles. A face-up Wyrm or Psychic permits the summon
// without Tributes and stays; in the other rows it is itself the Tribute and leaves. A face-down
// Wyrm does not count, because its race is not visible.
TEST(VirtualWorld, TheWyrmComesOutWithoutTributesBesidePsychicsAndWyrmsOnly) {
  struct Case {
    Race race;
    Position position;
    bool summonable;
  };
  for (auto [race, position, summonable] :
       {Case{RACE_WYRM, POS_FACEUP_ATTACK, true}, Case{RACE_PSYCHIC, POS_FACEUP_ATTACK, true},
        Case{RACE_WYRM, POS_FACEDOWN_DEFENSE, false},
        Case{RACE_WARRIOR, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Card wyrm = board.Place(me, LOCATION_HAND, kWyrm);
    Card standing = board.Place(me, LOCATION_MZONE, {.race = race}, {.position = position});
    if (summonable) {
      // With a suitable monster present, both the free summon and the Tribute Summon are open, so
      // the script has to pick the free one by its description.
      board.Summon(wyrm).Option(aux::Stringid(kWyrm, 0)).Resolve();
    } else {
      board.Summon(wyrm).Resolve();  // only by Tributing
    }
    EXPECT_TRUE(wyrm.IsLocation(LOCATION_MZONE)) << race;
    // Whether the standing monster is still there tells which way of summoning was used, since the
    // Wyrm reaches the field in all four rows.
    EXPECT_EQ(standing.IsOnField(), summonable) << race;
  }
}

TEST(VirtualWorld, TheWyrmReturnsFromTheGraveyardAsATunerThatIsBanishedOnLeaving) {
  Board board;
  Card wyrm = board.Place(me, LOCATION_GRAVE, kWyrm);
  Card discarded = board.Place(me, LOCATION_HAND, {.race = RACE_PSYCHIC});
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  // The Warrior in the hand is left out of the offered cards: the discard must be a Psychic or, as
  // the second copy's setup below relies on, a Wyrm.
  board.Activate(wyrm).Offering({discarded}).Choose({discarded}).Resolve();
  EXPECT_TRUE(wyrm.IsLocation(LOCATION_MZONE) && wyrm.IsControler(me) && wyrm.IsType(TYPE_TUNER));
  // The effect that banishes the card when it leaves is expected to show a system string, not one
  // of the card's own strings as aux::Stringid would give.
  EXPECT_EQ(wyrm.GetCardEffect(EFFECT_LEAVE_FIELD_REDIRECT).front().GetDescription(),
            aux::SystemString(3300));
  EXPECT_FALSE(CanSummonLevel(board, 2));
  board.Destroy(opponent, wyrm).Resolve();
  EXPECT_TRUE(wyrm.IsLocation(LOCATION_REMOVED));
  Card second = board.Place(me, LOCATION_GRAVE, kWyrm);
  // A fresh Wyrm is in the hand to be discarded, so the second copy is not refused for want of a
  // cost; the effect has been used this turn.
  board.Place(me, LOCATION_HAND, {.race = RACE_WYRM});
  EXPECT_FALSE(board.CanActivate(second));
}

// The Wyrm is banished before its effect resolves, so it can no longer come out, but its player is
// still locked out of a Level 2.
TEST(VirtualWorld, TheWyrmsLockComesEvenWhenItLeftTheGraveyard) {
  Board board;
  Card wyrm = board.Place(me, LOCATION_GRAVE, kWyrm);
  board.Place(me, LOCATION_HAND, {.race = RACE_WYRM});
  board.Activate(wyrm).Meanwhile([&] { Duel::Remove(wyrm, POS_FACEUP, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(CanSummonLevel(board, 2));
}

TEST(VirtualWorld, TheXyzBanishesAFaceUpOpposingCardAndACardInAGraveyard) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  // Four materials allow for two payments of two. After the first activation 4 - 2 = 2 remain, so
  // the refusal at the end of the test cannot come from a lack of materials.
  for (int i = 0; i < 4; ++i) board.Attach(xyz);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  Card grave = board.Place(opponent, LOCATION_GRAVE, Plain{});
  Card mine = board.Place(me, LOCATION_GRAVE, Plain{});
  // The opponent's face-down monster is not offered. The second choice takes a card from my own
  // Graveyard while the opponent's stays, so either Graveyard may supply it.
  board.Activate(xyz, 0).ChooseAny(2).Offering({theirs}).Choose({theirs}).Choose({mine}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED) && mine.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(xyz.GetOverlayCount(), 2);
  EXPECT_TRUE(grave.IsLocation(LOCATION_GRAVE));
  board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(xyz, 0));
}

TEST(VirtualWorld, TheXyzDestroyedByTheOpponentSummonsTwoAlikeMonsters) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Fill(me, LOCATION_MZONE, 3);  // two zones are left once it is gone
  Card a = board.Place(me, LOCATION_DECK, {.setcodes = {SET_VIRTUAL_WORLD}, .race = RACE_PSYCHIC});
  Card b = board.Place(me, LOCATION_DECK, {.setcodes = {SET_VIRTUAL_WORLD}, .race = RACE_PSYCHIC});
  // The Wyrm differs from the two Psychics in race, so it cannot form a pair with either of them
  // and must stay in the Deck.
  Card wyrm = board.Place(me, LOCATION_DECK, {.setcodes = {SET_VIRTUAL_WORLD}, .race = RACE_WYRM});
  board.Destroy(opponent, xyz).Trigger(xyz).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(wyrm.IsLocation(LOCATION_DECK));

  // Destroyed when it is not the last thing the effect does, it still answers.
  Board amid;
  Card later = amid.Place(me, LOCATION_MZONE, kXyz);
  Group pair = amid.Fill(me, LOCATION_DECK, 2, kWorld);
  // An optional effect that has to follow the last thing to happen would miss its timing here;
  // this one must not.
  amid.DestroyAmidEffect(opponent, later, amid.Place(opponent, LOCATION_HAND))
      .Trigger(later)
      .Choose(pair)
      .Resolve();
  // The predicate looks for a card that is somewhere else, so a false result means that the whole
  // pair reached the Monster Zone.
  EXPECT_FALSE(pair.IsExists([](Card c) { return !c.IsLocation(LOCATION_MZONE); }));
}

TEST(VirtualWorld, TheXyzDestroyedByAnAttackingOpponentSummonsInTheDamageStep) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Group pair = board.Fill(me, LOCATION_DECK, 2, kWorld);
  // An attack of 4000 makes the Xyz lose the battle. Destruction by the opponent's attacking
  // monster has to count as the opponent's doing, with no card effect involved.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  board.Attack(attacker, xyz).By(me).Trigger(xyz).Choose(pair).Resolve();
  EXPECT_FALSE(pair.IsExists([](Card c) { return !c.IsLocation(LOCATION_MZONE); }));
}

// Destroyed together with the attacker, the Xyz asks on which side the attacker fought, not whose
// Graveyard it went to: one that the opponent controlled but I own still counts as theirs.
TEST(VirtualWorld, TheXyzDestroyedWithItsAttackerAsksTheSideItFoughtOn) {
  for (Player owner : {opponent, me}) {
    SCOPED_TRACE(owner == me ? "owned by me" : "owned by the opponent");
    Board board({.turn_player = opponent});
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    Group pair = board.Fill(me, LOCATION_DECK, 2, kWorld);
    Card attacker =
        board.Place(opponent, LOCATION_MZONE, {.attack = xyz.GetAttack()}, {.owner = owner});
    board.Attack(attacker, xyz).By(me).Trigger(xyz).Choose(pair).Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE) && attacker.IsControler(owner));
    EXPECT_FALSE(pair.IsExists([](Card c) { return !c.IsLocation(LOCATION_MZONE); }));
  }
}

TEST(VirtualWorld, TheXyzNeedsAnXyzSummonAndTheOpponentsDoing) {
  struct Case {
    const char* what;
    SummonType summoned;
    Player by;
    bool offered;
  };
  for (auto [what, summoned, by, offered] :
       {Case{"by its controller", SUMMON_TYPE_NONE, me, false},
        Case{"not Xyz Summoned", SUMMON_TYPE_SPECIAL, opponent, false}}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz, {.summoned = summoned});
    board.Fill(me, LOCATION_DECK, 2, kWorld);
    board.Destroy(by, xyz).NeverOffering(xyz).Resolve();
    EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE)) << what;
  }
  // Destroyed by battle as the attacker.
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Fill(me, LOCATION_DECK, 2, kWorld);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  // The Xyz started this battle itself, so losing it to the opponent's monster is not enough,
  // unlike losing to an opposing attacker.
  board.Attack(xyz, strong).NeverOffering(xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
}

TEST(VirtualWorld, TheXyzSummonsNothingUnderTheOneAtATimeRule) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Fill(me, LOCATION_DECK, 2, kWorld);
  // This effect limits its player to one Special Summon at a time. The Xyz summons exactly two, so
  // it must not be offered at all, rather than be offered and summon one.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  board.Destroy(opponent, xyz).NeverOffering(xyz).Resolve();
}

TEST(VirtualWorld, TheReturnerShufflesTwoNamesToDestroyACard) {
  Board board;
  Card returner = board.Place(me, LOCATION_SZONE, kReturner, {.position = POS_FACEUP});
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card a = board.Place(me, LOCATION_REMOVED, {.code = 990101, .setcodes = {SET_VIRTUAL_WORLD}});
  Card same = board.Place(me, LOCATION_REMOVED, {.code = 990101, .setcodes = {SET_VIRTUAL_WORLD}});
  // Two cards are banished but both have code 990101, which makes one name; the cost asks for two,
  // and 990102 supplies the second.
  EXPECT_FALSE(board.CanActivate(returner, 0));
  Card b = board.Place(me, LOCATION_REMOVED, {.code = 990102, .setcodes = {SET_VIRTUAL_WORLD}});
  board.Activate(returner, 0).Choose({target}).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_DECK) && b.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(same.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  // Two new names and a new target are in place, so nothing but the earlier use this turn stands
  // in the way of a second activation.
  board.Place(me, LOCATION_REMOVED, {.code = 990103, .setcodes = {SET_VIRTUAL_WORLD}});
  board.Place(me, LOCATION_REMOVED, {.code = 990104, .setcodes = {SET_VIRTUAL_WORLD}});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(returner, 0));
}

TEST(VirtualWorld, TheReturnerRaisesALevelThreeAndMayLowerARankFour) {
  {
    Board board;
    Card returner = board.Place(me, LOCATION_GRAVE, kReturner);
    Card three = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VIRTUAL_WORLD}, .level = 3});
    board.Activate(returner, 1).Choose({three}).Resolve();
    // The change is 3, giving 3 + 3 = 6 until the turn ends. No direction is scripted for this
    // monster, as 3 - 3 = 0 would not be a Level.
    EXPECT_EQ(three.GetLevel(), 6);
    EXPECT_TRUE(returner.IsLocation(LOCATION_REMOVED));
    board.EndTurn().Resolve();
    EXPECT_EQ(three.GetLevel(), 3);
  }
  {
    Board board;
    Card returner = board.Place(me, LOCATION_GRAVE, kReturner);
    Card rank = board.Place(me, LOCATION_MZONE,
                            {.type = TYPE_XYZ, .setcodes = {SET_VIRTUAL_WORLD}, .level = 4});
    // For an Xyz Monster the level field is its Rank. At Rank 4 lowering is possible too, so the
    // script picks it by its description: 4 - 3 = 1.
    board.Activate(returner, 1).Choose({rank}).Option(aux::Stringid(kReturner, 3)).Resolve();
    EXPECT_EQ(rank.GetRank(), 1);
    Card second = board.Place(me, LOCATION_GRAVE, kReturner);
    EXPECT_FALSE(board.CanActivate(second, 1));
  }
  Board board({.turn_player = opponent});
  Card returner = board.Place(me, LOCATION_GRAVE, kReturner);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VIRTUAL_WORLD}, .level = 3});
  // The monster and the card in the Graveyard are the same as in the first scenario; only the turn
  // player differs, so the effect belongs to its player's own turn.
  EXPECT_FALSE(board.CanActivate(returner, 1));

  Board hidden_board;
  Card returner_too = hidden_board.Place(me, LOCATION_GRAVE, kReturner);
  Card hidden =
      hidden_board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VIRTUAL_WORLD}, .level = 3});
  hidden_board.Activate(returner_too, 1)
      .Choose({hidden})
      .Meanwhile([&] { Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(hidden.GetLevel(), 3);
}

TEST(VirtualWorld, TheShifterChangesAPositionInTheBattlePhaseBesideAnotherGate) {
  Board board;
  Card shifter = board.Place(me, LOCATION_SZONE, kShifter, {.position = POS_FACEUP});
  Card monster = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.ToBattlePhase().Resolve();
  // The phase and the target are right, but the shifter does not count itself as the other Gate;
  // placing kGate is what makes the activation legal.
  EXPECT_FALSE(board.CanActivate(shifter));
  board.Place(me, LOCATION_SZONE, kGate);
  board.Activate(shifter).Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsPosition(POS_FACEUP_DEFENSE));

  Board main;
  Card in_main = main.Place(me, LOCATION_SZONE, kShifter, {.position = POS_FACEUP});
  main.Place(me, LOCATION_SZONE, kGate);
  main.Place(opponent, LOCATION_MZONE, Plain{});
  // A Gate and an opposing monster are both there, so the Main Phase is the only reason for the
  // refusal.
  EXPECT_FALSE(main.CanActivate(in_main));
  // One card of this name is activated per turn.
  main.Activate(main.Place(me, LOCATION_HAND, kShifter)).Resolve();
  EXPECT_FALSE(main.CanActivate(main.Place(me, LOCATION_HAND, kShifter)));
}

TEST(VirtualWorld, TheShifterRevivesAWorldCardNegatedThenSendsACardFromTheHand) {
  Board board;
  Card shifter = board.Place(me, LOCATION_GRAVE, kShifter);
  Card revived = board.Place(me, LOCATION_GRAVE, Plain{});
  Card monster = board.Place(me, LOCATION_GRAVE, kSender);
  Card hand = board.Place(me, LOCATION_HAND, Plain{});
  // The Plain monster in the Graveyard is not offered, because the effect revives only cards of
  // the set; despite its variable name it is the one that stays behind.
  board.Activate(shifter, 1).Offering({monster}).Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE) && monster.IsDisabled());
  // The card is sent from the hand and not discarded, so effects that look for REASON_DISCARD must
  // not see it.
  EXPECT_TRUE(hand.IsLocation(LOCATION_GRAVE) && !hand.IsReason(REASON_DISCARD));
  EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE));
  // Once per turn, for every copy.
  Card copy = board.Place(me, LOCATION_GRAVE, kShifter);
  board.Place(me, LOCATION_GRAVE, kSender);
  board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanActivate(copy, 1));
}

TEST(VirtualWorld, ThePlacerGivesMoreTheMoreGatesAreFaceUp) {
  Board board;
  Card placer = board.Place(me, LOCATION_HAND, kPlacer);
  Card gate = board.Place(me, LOCATION_DECK, kGate);
  // With the Gate from the Deck these make 2 + 1 = 3 face-up Gates, enough for the attack gain and
  // the cards sent from the Deck but not for the summon from the Extra Deck.
  board.Place(me, LOCATION_SZONE, kGate, {.position = POS_FACEUP});
  board.Place(me, LOCATION_SZONE, kGate, {.position = POS_FACEUP});
  Card world = board.Place(me, LOCATION_MZONE, kWorld);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .setcodes = {SET_VIRTUAL_WORLD}});
  int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
  board.Activate(placer).Resolve();
  EXPECT_TRUE(gate.IsLocation(LOCATION_SZONE) && gate.IsFaceup());
  // The Virtual World monster gains 200 over the 1000 that the Plain monster beside it keeps.
  EXPECT_EQ(world.GetAttack(), 1200);
  EXPECT_EQ(other.GetAttack(), 1000);
  // One card leaves the Deck as the placed Gate and three more are sent from it.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), deck - 1 - 3);
  // The Fusion Monster in the Extra Deck was not summoned: the two monsters placed at the start
  // are still the only ones.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  Card later = board.Place(me, LOCATION_MZONE, kWorld);
  // A monster that arrives after the resolution gets the gain as well, so it has to be a lasting
  // effect on the field and not a change made once to the monsters present.
  EXPECT_EQ(later.GetAttack(), 1200);
  board.Place(me, LOCATION_DECK, kGate);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kPlacer)));
}

TEST(VirtualWorld, ThePlacerNeedsAZoneBesideItsOwn) {
  Board board;
  board.Place(me, LOCATION_DECK, kGate);
  board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
             {.position = POS_FACEUP});
  Card set = board.Place(me, LOCATION_SZONE, kPlacer);
  EXPECT_TRUE(board.CanActivate(set));  // the last zone is left for the Gate
  // Of the five Spell & Trap Zones, three are filled and the set copy takes the fourth. A copy
  // from the hand would need the fifth for itself, leaving none for the Gate.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kPlacer)));
}

TEST(VirtualWorld, ThePlacerWithFourGatesSummonsDifferentNamesFromTheExtraDeck) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Card placer = board.Place(me, LOCATION_HAND, kPlacer);
    board.Place(me, LOCATION_DECK, kGate);
    // Three face-up Gates and the one placed from the Deck make the four that the summon from the
    // Extra Deck needs.
    board.Fill(me, LOCATION_SZONE, 3, kGate, {.position = POS_FACEUP});
    Card a = board.Place(me, LOCATION_EXTRA,
                         {.code = 990201, .type = TYPE_FUSION, .setcodes = {SET_VIRTUAL_WORLD}});
    Card twin = board.Place(me, LOCATION_EXTRA,
                            {.code = 990201, .type = TYPE_FUSION, .setcodes = {SET_VIRTUAL_WORLD}});
    Card b = board.Place(me, LOCATION_EXTRA,
                         {.code = 990202, .type = TYPE_FUSION, .setcodes = {SET_VIRTUAL_WORLD}});
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    if (one_at_a_time) {
      // Under the limit the summon shrinks to one monster instead of being lost, unlike the Xyz's
      // summon of exactly two.
      board.Activate(placer).Choose({b}).Resolve();
      EXPECT_TRUE(b.IsLocation(LOCATION_MZONE));
      EXPECT_TRUE(a.IsLocation(LOCATION_EXTRA) && twin.IsLocation(LOCATION_EXTRA));
    } else {
      // The twin has the same code as the first monster, 990201, so just one of them can go with
      // 990202.
      board.Activate(placer).Choose({a, b}).Resolve();
      EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
      EXPECT_TRUE(twin.IsLocation(LOCATION_EXTRA));
    }
  }
}

// What the sender sends, the Xyz summons and the placer may summon is chosen at resolution and
// declared for no player: here their user is the opponent.
TEST(VirtualWorld, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the sender's card from the Deck");
    Board board({.turn_player = opponent});
    Card sender = board.Place(opponent, LOCATION_HAND, kSender);
    Card trap = board.Place(opponent, LOCATION_SZONE,
                            {.type = TYPE_TRAP | TYPE_CONTINUOUS, .setcodes = {SET_VIRTUAL_WORLD}},
                            {.position = POS_FACEUP});
    Card spell =
        board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VIRTUAL_WORLD}});
    board.Activate(sender)
        .Choose({trap})
        .Inspect([] {
          // Inspect looks at the declarations while the effect still waits to resolve, before the
          // Spell is chosen. The send is certain but names no player, while the End Phase return
          // is only possible and names the user.
          ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK);
          ExpectPossiblyDeclaredFrom(0, CATEGORY_TOHAND, 1, opponent, LOCATION_GRAVE);
        })
        .Choose({spell})
        .Resolve();
  }
  {
    SCOPED_TRACE("the Xyz's two monsters");
    Board board;
    Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
    Card a = board.Place(opponent, LOCATION_DECK,
                         {.setcodes = {SET_VIRTUAL_WORLD}, .race = RACE_PSYCHIC});
    Card b = board.Place(opponent, LOCATION_DECK,
                         {.setcodes = {SET_VIRTUAL_WORLD}, .race = RACE_PSYCHIC});
    board.Destroy(me, xyz)
        .Trigger(xyz)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 2, PLAYER_0, LOCATION_DECK); })
        .Choose({a, b})
        .Resolve();
  }
  {
    SCOPED_TRACE("the placer's summon");
    Board board({.turn_player = opponent});
    Card placer = board.Place(opponent, LOCATION_HAND, kPlacer);
    board.Place(opponent, LOCATION_DECK, kGate);
    board.Activate(placer)
        .Inspect([] {
          // Only one Gate will be face-up after this activation, too few for the summon, yet it
          // must still be declared as something that may happen.
          ExpectPossiblyDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA);
        })
        .Resolve();
  }
}

}  // namespace
