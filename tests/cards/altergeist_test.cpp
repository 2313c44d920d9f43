/*
 * The tests put Altergeist cards on a Board, script attacks, activations and answers, and check
 * the outcome by location, attack, life points and what may still be activated. Most place decoys
 * beside the right card, such as a monster outside the set, a face-down one or one of the same
 * name, so that a condition read too loosely shows. A play runs when Resolve is called, and
 * Choose, Trigger, Yes and Decline supply the answers on the way. Where a limit of once per turn
 * is tested, a further legal cost or target is often left in place, so that the limit alone
 * explains the refusal.
 */
#include "board.h"

namespace {

constexpr Passcode kShield = 12977245, kLinkNegator = 1508649, kSynchro = 21187631,
                   kRevival = 22024279, kLinkStriker = 23790299, kTrapAnswer = 2547033,
                   kDirect = 25533642, kCaller = 27132400, kMonsterAnswer = 27541563;
// In the monster zones this makes a face-down monster, which the effects here that ask for face-up
// members must pass over.
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kFaceup = {.position = POS_FACEUP};
constexpr Lying kSpecial = {.summoned = SUMMON_TYPE_SPECIAL};

// The result carries the set's code but no passcode, so it counts as a member whose name differs
// from the cards under test. The type is passed only where a plain monster will not do.
Plain Member(int attack = 1000, CardType type = TYPE_NONE) {
  return {.type = type, .setcodes = {SET_ALTERGEIST}, .attack = attack};
}

// Whether a card can be targeted depends on whose effect asks, so the question is put from inside
// an effect run by the given player, with that effect as the argument. The answer is written when
// Resolve runs the callback; without Resolve the result would stay false.
bool Targetable(Board& board, Player by, Card card) {
  bool targetable = false;
  board.Do(by, [&](const Call& call) { targetable = card.IsCanBeEffectTarget(call.e); }).Resolve();
  return targetable;
}

int Count(Player player, Location location) { return Duel::GetFieldGroupCount(player, location); }

// ---- The shield

TEST(Altergeist, TheShieldCoversOnlyFaceupMembersOfOtherNamesAgainstTheOpponent) {
  Board board;
  board.Place(me, LOCATION_MZONE, kShield);
  Card member = board.Place(me, LOCATION_MZONE, Member());
  Card hidden = board.Place(me, LOCATION_MZONE, Member(), kSet);
  // Two Shields face each other here. Each covers members of other names only, so neither protects
  // its twin, and both stay open to attack and to targeting.
  Card namesake = board.Place(me, LOCATION_MZONE, kShield);
  Card plain = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  Group open = attacker.GetAttackableTarget().monsters;
  EXPECT_FALSE(open.IsContains(member));
  EXPECT_TRUE(open.IsContains(hidden) && open.IsContains(namesake) && open.IsContains(plain));
  EXPECT_FALSE(Targetable(board, opponent, member));
  // The same member that the opponent cannot target is open to my own effects.
  EXPECT_TRUE(Targetable(board, me, member));
  EXPECT_TRUE(Targetable(board, opponent, hidden));
  EXPECT_TRUE(Targetable(board, opponent, namesake));
}

// ---- The Link Monster that negates Spells and Traps

TEST(Altergeist, TheLinkGainsTheOriginalAttackOfTheFaceupMembersItPointsTo) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLinkNegator, {.sequence = 1});
  Card member = board.Place(me, LOCATION_MZONE, Member(1500), {.sequence = 0});
  board.Place(me, LOCATION_MZONE, Member(700), {.position = POS_FACEDOWN_DEFENSE, .sequence = 2});
  board.Place(me, LOCATION_MZONE, Member(900), {.sequence = 3});
  // From sequence 1 the Link points to 0 and 2. Its own 1000 plus the 1500 at sequence 0 makes
  // 2500; the 700 at sequence 2 is face-down and the 900 at sequence 3 is not pointed to, so
  // neither counts.
  EXPECT_EQ(link.GetAttack(), 2500);
  board.SendToHand(me, member).Resolve();
  EXPECT_EQ(link.GetAttack(), 1000);
}

TEST(Altergeist, TheLinkTributesAMemberItPointsToToNegateSpellsAndTrapsOfEitherPlayer) {
  for (Player owner : {opponent, me}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, kLinkNegator, {.sequence = 1});
    Card member = board.Place(me, LOCATION_MZONE, Member(), {.sequence = 2});
    // This member stands outside the Link's arrows and cannot pay. Only the one at sequence 2 can.
    board.Place(me, LOCATION_MZONE, Member(), {.sequence = 3});
    Card spell = board.PlaceQuick(owner, TYPE_SPELL, action::Recover(500));
    // By(me) gives me the answers that follow, which matters in the pass where the opponent
    // activates the Spell.
    board.Activate(spell).Respond(link).By(me).Choose(member).Resolve();
    EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE) && member.IsReason(REASON_RELEASE));
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && spell.IsReason(REASON_DESTROY));
    // The Spell would have raised this to 8500; unchanged life points show that its effect was
    // negated as well as the card destroyed.
    EXPECT_EQ(Duel::GetLP(owner), 8000);
  }
}

TEST(Altergeist, TheLinkNeedsAMemberItPointsToAndLeavesMonsterEffectsAlone) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLinkNegator, {.sequence = 1});
  board.Place(me, LOCATION_MZONE, Member(), {.sequence = 3});
  // The pointed zone holds a monster outside the set, and the member above stands in a zone not
  // pointed to. Each meets one half of the condition, so there is nothing to tribute.
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(spell).NeverOffering(link).Resolve();
  // Now a proper tribute stands at sequence 0, so the next refusal can only come from the monster
  // effect being the wrong kind of activation.
  board.Place(me, LOCATION_MZONE, Member(), {.sequence = 0});
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.Activate(monster).NeverOffering(link).Resolve();
  // Both effects went through: 8000 + 500 + 500.
  EXPECT_EQ(Duel::GetLP(opponent), 9000);
}

TEST(Altergeist, TheLinkSearchesOnceWhenSentFromTheField) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLinkNegator);
  Card second = board.Place(me, LOCATION_MZONE, kLinkNegator);
  Card wanted = board.Place(me, LOCATION_DECK, kTrapAnswer);
  board.Place(me, LOCATION_DECK);
  // A declined search does not use up the turn, which is why the second copy can still search
  // below.
  board.Destroy(opponent, link).Decline(link).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  board.Destroy(opponent, second).Trigger(second).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));

  Card third = board.Place(me, LOCATION_MZONE, kLinkNegator);
  // The Deck again holds a member to find, so the third copy stays silent because of the limit and
  // not for lack of a card.
  board.Place(me, LOCATION_DECK, kDirect);
  board.Destroy(opponent, third).Resolve();  // the turn's search is used
  Card unsummoned = board.Place(me, LOCATION_EXTRA, kLinkNegator);
  board.EndTurn().Resolve();
  // A new turn has renewed the search, but this copy goes to the Graveyard from the Extra Deck and
  // never was on the field, so it finds nothing.
  board.SendToGrave(me, unsummoned).Resolve();
  // The one card is the Trap found earlier. The turn that began is the opponent's, so its draw did
  // not go to my hand.
  EXPECT_EQ(Count(me, LOCATION_HAND), 1);
}

// ---- The Synchro Monster

TEST(Altergeist, TheSynchroReturnsAMemberToNegateASpecialSummonedAttackerOncePerTurn) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card member = board.Place(me, LOCATION_MZONE, Member());
  // After the first member has returned to the hand, this one could still pay for the second
  // attack. The limit is what stops it.
  board.Place(me, LOCATION_MZONE, Member());
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, kSpecial);
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, kSpecial);
  board.Attack(first, synchro).Trigger(synchro).Choose(member).Resolve();
  // The Synchro survives an attack of 3000 that destroys it below, when it has no answer left.
  EXPECT_TRUE(member.IsLocation(LOCATION_HAND) && synchro.IsLocation(LOCATION_MZONE));
  board.Attack(second, synchro).Resolve();  // once per turn
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
}

TEST(Altergeist, TheSynchroAnswersOnlyTheOpponentsSpecialSummonedAttackers) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card normal = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(normal, synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));

  Board mine;
  Card own = mine.Place(me, LOCATION_MZONE, kSynchro);
  Card special = mine.Place(me, LOCATION_MZONE, {}, kSpecial);
  Card weak = mine.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // My own Special Summoned monster attacks here, and no trigger is scripted: the Synchro must
  // neither react nor leave the field.
  mine.Attack(special, weak).Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_MZONE));
}

TEST(Altergeist, TheSynchroComesBackWhenTributedButNotWhenDestroyed) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  board.Tribute(me, synchro).Trigger(synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
}

// Tributed, then banished and sent back to the Graveyard while its link waits, it is a new card
// there and is not summoned.
TEST(Altergeist, TheSynchroThatMovedOnAfterItsTributeStaysAway) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  board.Tribute(me, synchro)
      .Trigger(synchro)
      .Meanwhile([&] {
        // The card ends in the Graveyard, the very place it would be summoned from. Its location
        // alone therefore cannot tell the effect that it has moved; the effect must notice that
        // the card is no longer the one that was tributed.
        Duel::Remove(synchro, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(synchro, REASON_EFFECT | REASON_RETURN);
      })
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
}

// ---- The revival Trap

TEST(Altergeist, TheRevivalTrapTargetsALinkMemberAndSharesItsTurnWithItsGraveyardEffect) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRevival);
  Card link = board.Place(me, LOCATION_GRAVE, kLinkNegator);
  board.Place(me, LOCATION_GRAVE, Member());
  // A Link Monster outside the set, and the member above that is no Link Monster, are both missing
  // from the offer: a target must be both.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 2});
  // The Trap lies in the Graveyard after its first use, and this member gives its effect there
  // something to summon. The refusal that follows thus shows that the two effects share one use
  // per turn.
  board.Place(me, LOCATION_HAND, Member());
  board.Activate(trap).Offering({link}).Choose(link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE) && link.IsControler(me));
  EXPECT_FALSE(board.CanActivate(trap));
  board.EndTurn().Resolve();
  // Two turn ends lead back to my own turn, where the Trap in the Graveyard can be used again.
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(trap));
}

TEST(Altergeist, TheRevivalTrapNormalSummonsAMemberFromTheGraveyardAndBlocksItsCopies) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kRevival);
  Card copy = board.Place(me, LOCATION_SZONE, kRevival);
  // This is a target for the copy on the field, so that its refusal below comes from the use of
  // the other copy.
  board.Place(me, LOCATION_GRAVE, kLinkNegator);
  Card member = board.Place(me, LOCATION_HAND, Member());
  board.Place(me, LOCATION_HAND);
  // No choice is scripted, since the plain monster in hand is not a member and leaves a single
  // card to summon.
  board.Activate(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  // The effect performs a Normal Summon and not a Special Summon, so the summon type is checked as
  // well as the place.
  EXPECT_TRUE(member.IsLocation(LOCATION_MZONE) && member.IsSummonType(SUMMON_TYPE_NORMAL));
  EXPECT_EQ(member.GetSummonPlayer(), me);
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND)));  // the turn's summon is left
  EXPECT_FALSE(board.CanActivate(copy));
}

// ---- The Link Monster that battles

TEST(Altergeist, TheStrikerTributesAnotherMonsterForItsAttackOnlyInTheBattlePhase) {
  Board board;
  Card striker = board.Place(me, LOCATION_MZONE, kLinkStriker);
  Card weak = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card strong = board.Place(me, LOCATION_MZONE, {.attack = 1200});
  EXPECT_FALSE(board.CanActivate(striker));
  board.ToBattlePhase().Resolve();
  // The monster with 0 attack is not offered, as it has nothing to give.
  board.Activate(striker).Offering({strong}).Choose(strong).Resolve();
  EXPECT_TRUE(board.WasHinted(HINT_SELECTMSG, HINTMSG_TRIBUTE));
  // The Striker's 2200 and the tributed monster's 1200.
  EXPECT_EQ(striker.GetAttack(), 3400);
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(striker));
}

TEST(Altergeist, TheStrikerDestroysAnotherMonsterToAttackAgainOncePerTurn) {
  Board board;
  Card striker = board.Place(me, LOCATION_MZONE, kLinkStriker);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(striker, first).Trigger(striker).Choose(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  // The battle costs 2200 - 500 = 1700. With the second monster destroyed by the trigger the field
  // is empty, so the next attack goes through for the full 2200 and leaves 4100.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1700 - 2200);  // and it attacked again, directly

  Board twice;
  Card a = twice.Place(me, LOCATION_MZONE, kLinkStriker);
  Card m1 = twice.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card m2 = twice.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card m3 = twice.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card m4 = twice.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The first attack beats m1, the trigger destroys m2, and the second attack beats m3. The
  // trigger is not offered again after that attack, which is why m4 survives.
  twice.Attack(a, m1).Trigger(a).Choose(m2).Choose(m3).Resolve();  // the second attack's target
  EXPECT_TRUE(m3.IsLocation(LOCATION_GRAVE) && m4.IsLocation(LOCATION_MZONE));
}

// The striker moved on while its trigger waits: banished and put back it is a new card that did not
// attack, and taken by the opponent it no longer attacks for me: it cannot attack again, so the
// chosen monster is not destroyed either.
TEST(Altergeist, TheStrikerDestroysNothingOnceItCanNoLongerAttackAgain) {
  for (Disturbance way : {Disturbance::kPutBack, Disturbance::kTaken}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card striker = board.Place(me, LOCATION_MZONE, kLinkStriker);
    Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(striker, first)
        .Trigger(striker)
        .Meanwhile([&] { Undergo(striker, way); })
        .Choose(second)
        .Resolve();
    // The battle itself was over before the disturbance, so its victim stays destroyed.
    EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
    // One attack's damage, 2200 - 500, and nothing from a second.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1700);
  }
}

TEST(Altergeist, TheStrikerBanishesAnotherMonsterInsteadOfBeingDestroyed) {
  Board board;
  Card striker = board.Place(me, LOCATION_MZONE, kLinkStriker);
  Card fodder = board.Place(me, LOCATION_GRAVE, Member());
  // A second member stays in the Graveyard for the later destruction, so the Striker falls to the
  // limit and not for want of a card to banish.
  board.Place(me, LOCATION_GRAVE, Member());
  board.Place(me, LOCATION_MZONE);  // a monster on the field is not offered
  // The opponent destroys, but the replacement is mine to accept, so By(me) comes before the Yes
  // and the choice.
  board.Destroy(opponent, striker).By(me).Yes().Choose(fodder).Resolve();
  EXPECT_TRUE(striker.IsLocation(LOCATION_MZONE) && fodder.IsLocation(LOCATION_REMOVED));
  board.Destroy(opponent, striker).Resolve();  // once per turn
  EXPECT_TRUE(striker.IsLocation(LOCATION_GRAVE));
}

// ---- The Continuous Trap that answers Traps

TEST(Altergeist, TheTrapAnswerSendsAMemberFromTheHandOncePerTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrapAnswer);
  Card copy = board.Place(me, LOCATION_SZONE, kTrapAnswer);
  Card member = board.Place(me, LOCATION_HAND, Member());
  // The Spell belongs to the set but is no monster, so it cannot be sent, and the script needs no
  // choice.
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_ALTERGEIST}});
  board.Activate(trap).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE));
  // The Trap is Continuous and remains face-up on the field once its activation has resolved.
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFaceup());
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Altergeist, TheTrapAnswerNegatesOnlyTheOpponentsTrapCards) {
  Board board;
  Card answer = board.Place(me, LOCATION_SZONE, kTrapAnswer, kFaceup);
  board.Place(me, LOCATION_HAND, Member());
  // The two members are equal, so ChooseAny may take either. One is left for the last Trap, where
  // only the limit keeps the answer from being offered.
  board.Place(me, LOCATION_HAND, Member());
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(spell).NeverOffering(answer).Resolve();
  Card own = board.PlaceQuick(me, TYPE_TRAP, action::Recover(500));
  board.Activate(own).NeverOffering(answer).Resolve();
  // A face-up Continuous Trap's later effect is no activation of the card.
  Card lasting =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS}, kFaceup);
  Quick(lasting, LOCATION_SZONE).Does(action::Recover(500)).Register();
  board.Activate(lasting).NeverOffering(answer).Resolve();
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Activate(trap).Respond(answer).By(me).ChooseAny().Resolve();
  // The Spell and the lasting Trap each gave the opponent 500. The negated Trap gave nothing, and
  // my own Trap's gain went to me.
  EXPECT_EQ(Duel::GetLP(opponent), 9000);
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY));
  Card again = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Activate(again).NeverOffering(answer).Resolve();  // once per turn
}

TEST(Altergeist, TheTrapAnswerCanBeActivatedTheTurnAMembersEffectSetsIt) {
  for (bool by_member : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_HAND, kTrapAnswer);
    board.Place(me, LOCATION_HAND, Member());
    // Both passes set the Trap by the same effect. Only the setter's membership differs, so that
    // alone decides the result.
    Card setter = board.Place(me, LOCATION_MZONE, by_member ? Member() : Plain{});
    // The card is captured by value because the operation runs later, from within the duel.
    Ignition(setter, LOCATION_MZONE)
        .SetOperation([trap](const Call& call) { Duel::SSet(call.tp, trap); })
        .Register();
    board.Activate(setter).Resolve();
    EXPECT_EQ(board.CanActivate(trap), by_member) << by_member;
  }
  Board board;
  Card trap = board.Place(me, LOCATION_HAND, kTrapAnswer);
  board.Place(me, LOCATION_HAND, Member());
  // Set by the player and not by an effect, the Trap has to wait like any other, even with a
  // member in hand to send.
  board.Set(trap).Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
}

// ---- The monsters

TEST(Altergeist, TheDirectAttackerSendsACardAfterDamageAndSearchesWhenItLeavesTheField) {
  Board board;
  Card striker = board.Place(me, LOCATION_MZONE, kDirect);
  Card blocker = board.Place(opponent, LOCATION_MZONE);
  // The attack names no target: the monster can attack directly although the opponent has a
  // blocker. The same blocker is then sent to the Graveyard.
  board.Attack(striker).Trigger(striker).Choose(blocker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6900);
  EXPECT_TRUE(blocker.IsLocation(LOCATION_GRAVE));

  board.Place(me, LOCATION_DECK, kDirect);
  Card wanted = board.Place(me, LOCATION_DECK, kShield);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_ALTERGEIST}});
  // Of the three cards in the Deck, the one with the same name and the Spell of the set are left
  // out of the offer.
  board.Destroy(opponent, striker).Trigger(striker).Offering({wanted}).Choose(wanted).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // This copy goes to the Graveyard from the hand. The two turn ends have renewed the limit, so
  // its silence comes from not having left the field.
  Card discarded = board.Place(me, LOCATION_HAND, kDirect);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.SendToGrave(me, discarded).Resolve();
  EXPECT_EQ(Count(me, LOCATION_HAND), 2);  // the search and a draw
}

TEST(Altergeist, TheDirectAttackerMayDeclineToSendACard) {
  Board board;
  Card striker = board.Place(me, LOCATION_MZONE, kDirect);
  Card blocker = board.Place(opponent, LOCATION_MZONE);
  board.Attack(striker).Decline(striker).Resolve();
  EXPECT_TRUE(blocker.IsLocation(LOCATION_MZONE));
}

TEST(Altergeist, TheCallerSummonsItselfWhenAddedButNotWhenDrawn) {
  Board board;
  Card caller = board.Place(me, LOCATION_DECK, kCaller);
  board.SendToHand(me, caller).Trigger(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  Card copy = board.Place(me, LOCATION_DECK, kCaller);
  board.SendToHand(me, copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_HAND));  // once per turn

  // A fresh board has its once-per-turn use untouched, so the Caller stays in hand here because it
  // was drawn.
  Board drawn;
  Card top = drawn.Place(me, LOCATION_DECK, kCaller);
  drawn.Do(me, [](const Call& call) { Duel::Draw(call.tp, 1, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_HAND));
}

TEST(Altergeist, TheCallerRevivesEvenWhenSummonedBeforeTheLastStepOfAnEffect) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card dead = board.Place(me, LOCATION_GRAVE, kDirect);
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SpecialSummon(caller, call.tp);
            // The break separates the summon from the draw, so the summon is no longer the last
            // thing that happened. An optional trigger that needs it to be the last would miss its
            // chance; this one must still be offered.
            Duel::BreakEffect();
            Duel::Draw(call.tp, 1, REASON_EFFECT);
          })
      .Trigger(caller)
      .Resolve();
  EXPECT_TRUE(dead.IsLocation(LOCATION_MZONE));
}

TEST(Altergeist, TheCallerRevivesAMemberOfAnotherNameThatCannotActivate) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card direct = board.Place(me, LOCATION_GRAVE, kDirect);
  board.Place(me, LOCATION_GRAVE, kCaller);
  board.Place(me, LOCATION_GRAVE);
  // The Caller in the Graveyard has the same name and the plain monster is no member, so only one
  // card is offered.
  board.Summon(caller).Trigger(caller).Offering({direct}).Choose(direct).Resolve();
  EXPECT_TRUE(direct.IsLocation(LOCATION_MZONE) && direct.IsControler(me));
  EXPECT_TRUE(direct.IsPosition(POS_FACEUP_DEFENSE));
  // The ban on activating rests on the revived card itself and is still there after the effect has
  // resolved.
  EXPECT_TRUE(direct.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  // A legal target for a second Caller, which therefore stays silent only because of the limit.
  Card again = board.Place(me, LOCATION_GRAVE, Member());
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kCaller)).Resolve();  // once per turn
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE));
}

// ---- The Continuous Trap that answers monsters

TEST(Altergeist, TheMonsterAnswerNegatesOnceFromItsSetPositionOrFromTheField) {
  for (bool set : {true, false}) {
    Board board;
    // The empty Lying leaves the Trap Set, so the first pass negates as part of activating the
    // card and the second from a Trap already face-up.
    Card answer = board.Place(me, LOCATION_SZONE, kMonsterAnswer, set ? Lying{} : kFaceup);
    Card member = board.Place(me, LOCATION_MZONE, Member());
    // A face-down member cannot be chosen as the payment.
    board.Place(me, LOCATION_MZONE, Member(), kSet);
    Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
    board.Activate(monster).Respond(answer, 1).By(me).Choose(member).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    // The first member may be gone, so a new one is supplied. Otherwise the second refusal could
    // be put down to a missing payment.
    board.Place(me, LOCATION_MZONE, Member());
    Card other = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
    board.Activate(other).NeverOffering(answer).Resolve();
    // The first effect was negated and the second resolved, so there is one gain of 500.
    EXPECT_EQ(Duel::GetLP(opponent), 8500);
  }
}

TEST(Altergeist, TheMonsterAnswerKeepsMembersActivatedOnTheFieldFromNegation) {
  Board board;
  board.Place(me, LOCATION_SZONE, kMonsterAnswer, kFaceup);
  Card trap = board.Place(me, LOCATION_SZONE, kTrapAnswer);
  board.Place(me, LOCATION_HAND, Member());
  // The check must run inside Inspect, while link 1 is still waiting to resolve. The Trap was
  // activated on the field and is covered.
  board.Activate(trap).Inspect([] { EXPECT_FALSE(Duel::IsChainNegatable(1)); }).Resolve();
  Card revival = board.Place(me, LOCATION_GRAVE, kRevival);
  // The earlier member was sent to the Graveyard by the other Trap, and the revival Trap needs one
  // in hand.
  board.Place(me, LOCATION_HAND, Member());
  // This link was activated in the Graveyard, so the protection does not reach it although the
  // same Trap is still face-up.
  board.Activate(revival).Inspect([] { EXPECT_TRUE(Duel::IsChainNegatable(1)); }).Resolve();
}

// What the three cards take from the Deck or hand at resolution is declared for no player: here
// they are the opponent's.
TEST(Altergeist, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    // The cards belong to the opponent on purpose: a declaration that named their own player would
    // differ from the expected PLAYER_0.
    Board board;
    Card link = board.Place(opponent, LOCATION_MZONE, kLinkNegator);
    board.Place(opponent, LOCATION_DECK, kShield);
    board.Destroy(me, link)
        .Trigger(link)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_SZONE, kTrapAnswer);
    board.Place(opponent, LOCATION_HAND, Member());
    board.Activate(trap)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
  {
    Board board;
    Card striker = board.Place(opponent, LOCATION_MZONE, kDirect);
    // The Deck needs a monster of the set under another name, or the trigger would have nothing to
    // search for.
    board.Place(opponent, LOCATION_DECK, kShield);
    board.Destroy(me, striker)
        .Trigger(striker)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

// The quick effect names its Damage Step hint once, as the one mask read in both turns.
TEST(Altergeist, TheLinkStrikerGivesItsDamageStepHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_MZONE, kLinkStriker), EFFECT_TYPE_QUICK_O,
                    LOCATION_MZONE, TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP);
}

}  // namespace
