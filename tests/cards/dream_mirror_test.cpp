/*
 * Plays the Dream Mirror cards out on a scripted Board and checks where cards, Life Points and
 * protections end up. A test lays out its cards, opens a Play with Activate, Do, Destroy or
 * EndTurn, chains the players' answers in the order they are asked for, and calls Resolve before
 * looking at the result. Turn state such as a spent once-per-turn use belongs to one Board, so
 * cases that must not influence each other build their own. Many refusal checks first lay out
 * whatever else the effect needs, leaving the tested rule as the reason for the refusal.
 */
#include "board.h"
#include "summon_kinds.h"

namespace {

// kCounterpart has two roles: it is the monster the Guard fetches by tributing itself, and the
// member whose presence lets Terror burn, which the Guard's presence does not.
constexpr Passcode kTerror = CARD_DREAM_MIRROR_TERROR, kJoy = CARD_DREAM_MIRROR_JOY,
                   kSummoner = 18189187, kGuard = 1872843, kCounterpart = 38267552,
                   kPlacer = 25964547;

// The Field Spell that the Terror Field Spell swaps for has a plain activation here.
Card PlaceJoy(Board& board, Player player, Location where) {
  // The activation is registered on this one card, so each further Joy that gets swapped in or
  // laid down needs its own call.
  Card joy = board.Place(player, where, kJoy);
  Activation(joy).Register();
  return joy;
}

// A face-up Dream Mirror monster of mine whose effect Special Summons `summoned`.
Card PlaceFamilySummoner(Board& board, Card summoned) {
  Card source = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_DREAM_MIRROR}});
  // The lambda holds `summoned` by copy because it runs when the effect resolves, long after this
  // function has returned.
  Ignition(source, LOCATION_MZONE)
      .SetOperation([summoned](const Call& call) { Duel::SpecialSummon(summoned, call.tp); })
      .Register();
  return source;
}

TEST(DreamMirror, TheTerrorBurnsOncePerOpponentsSummonWhileADarkMemberStands) {
  struct Case {
    Passcode mine;
    Player summoner;
    int lp;
  };
  // The three rows change one thing at a time: a member that enables the burn, one that does not,
  // and a summon by the wrong player.
  for (Case row : {Case{kCounterpart, opponent, 7700}, Case{kGuard, opponent, 8000},
                   Case{kCounterpart, me, 8000}}) {
    SCOPED_TRACE(row.mine);
    Board board;
    board.Place(me, LOCATION_FZONE, kTerror);
    board.Place(me, LOCATION_MZONE, row.mine);
    // Two monsters arrive in a single Special Summon. The expected 7700 is 8000 less one burn of
    // 300; a burn for each monster would leave 7400.
    Group monsters =
        board.Place(row.summoner, LOCATION_HAND) + board.Place(row.summoner, LOCATION_HAND);
    board.Do(row.summoner, [&](const Call& call) { Duel::SpecialSummon(monsters, call.tp); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), row.lp);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(DreamMirror, TheTerrorSwapsForTheJoyInEitherEndPhaseOncePerTurn) {
  // My Terror has to trigger in an End Phase that is not mine, which is the half of "either" that
  // is easy to lose.
  Board board({.turn_player = opponent});
  Card terror = board.Place(me, LOCATION_FZONE, kTerror);
  Card joy = PlaceJoy(board, me, LOCATION_DECK);
  board.EndTurn().Trigger(terror).Resolve();
  EXPECT_TRUE(terror.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(joy.IsLocation(LOCATION_FZONE) && joy.IsControler(me) && joy.IsFaceup());
}

TEST(DreamMirror, TheTerrorsSwapCanBeDeclinedAndNeedsAJoy) {
  Board board;
  Card terror = board.Place(me, LOCATION_FZONE, kTerror);
  // Joy waits in the hand here and in the Deck in the test above, so the two tests cover both
  // places the swap takes it from.
  Card joy = PlaceJoy(board, me, LOCATION_HAND);
  board.EndTurn().Decline(terror).Resolve();
  EXPECT_TRUE(terror.IsLocation(LOCATION_FZONE) && joy.IsLocation(LOCATION_HAND));
  // With my only Joy gone, the opponent's copy is the one left in a hand. The second EndTurn
  // closes a later turn, so a use spent on the first End Phase cannot explain the silence.
  Duel::SendtoGrave(joy, REASON_RULE);
  PlaceJoy(board, opponent, LOCATION_HAND);  // not mine
  board.EndTurn().NeverOffering(terror).Resolve();
}

TEST(DreamMirror, TheSummonerComesOutBesideAFaceUpMemberAndMayTurnDark) {
  for (bool dark : {true, false}) {
    Board board;
    // The member belongs to the opponent, which shows that either side of the field satisfies the
    // condition.
    board.Place(opponent, LOCATION_MZONE, kCounterpart);
    Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
    Play play = board.Activate(summoner);
    (dark ? play.Yes() : play.No()).Resolve();
    EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(summoner.IsAttribute(ATTRIBUTE_DARK), dark);
    // The member is still face-up and the copy is a different card, so it is refused because the
    // effect is limited by name for the turn.
    Card second = board.Place(me, LOCATION_HAND, kSummoner);
    EXPECT_FALSE(board.CanActivate(second));
  }
}

TEST(DreamMirror, TheSummonerNeedsAFaceUpMember) {
  Board board;
  // Three near misses: a member that is face-down, a face-up monster outside the set, and a Field
  // Spell, which is no monster.
  board.Place(me, LOCATION_MZONE, kCounterpart, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_FZONE, kTerror);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSummoner)));
}

// Summoned by its own effect, a Dream Mirror monster's: both Field Spells up, both steps apply.
TEST(DreamMirror, TheSummonersArrivalReturnsUnderJoyAndDrawsUnderTerror) {
  Board board;
  board.Place(me, LOCATION_MZONE, kCounterpart);
  board.Place(me, LOCATION_FZONE, kTerror);
  PlaceJoy(board, opponent, LOCATION_FZONE);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card kept = board.Place(me, LOCATION_HAND);
  Card drawn = board.Place(me, LOCATION_DECK);
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  // The answers in order: No to turning DARK, Yes to the return with the trap picked, then, after
  // the draw, `kept` goes back to the Deck and the drawn card stays.
  board.Activate(summoner).No().Forced(summoner).Yes().Choose(trap).Choose(kept).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

TEST(DreamMirror, TheSummonerDrawsUnderTerrorEvenWhenTheReturnIsDeclined) {
  Board board;
  board.Place(me, LOCATION_MZONE, kCounterpart);
  // The Field Spells have changed sides since the test above, so between them the two tests show
  // each one working from either side of the field.
  board.Place(opponent, LOCATION_FZONE, kTerror);
  PlaceJoy(board, me, LOCATION_FZONE);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card drawn = board.Place(me, LOCATION_DECK);
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  // The first No refuses DARK and the second refuses the return. The draw must follow regardless,
  // and with an otherwise empty hand the drawn card is the one that goes back.
  board.Activate(summoner).No().No().Choose(drawn).Resolve();
  EXPECT_TRUE(trap.IsOnField());
  EXPECT_TRUE(drawn.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(DreamMirror, TheSummonersArrivalNeedsADreamMirrorMonstersEffect) {
  Board board;
  board.Place(me, LOCATION_FZONE, kTerror);
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  // Gives Terror's step a card to draw, so an empty Deck is not what holds it back.
  board.Place(me, LOCATION_DECK);
  board
      .Do(
          me, [&](const Call& call) { Duel::SpecialSummon(summoner, call.tp); }, TYPE_MONSTER)
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  Card other = board.Place(me, LOCATION_HAND, kSummoner);
  PlaceFamilySummoner(board, other);
  Card drawn = board.Place(me, LOCATION_DECK);
  // My Monster Zone now holds the first summoner and the card from PlaceFamilySummoner, so leaving
  // out kSummoner finds the source.
  board
      .Activate(Duel::GetMatchingGroup(Own(me, LOCATION_MZONE).Where([](Card c) {
                  return c.GetOriginalCode() != kSummoner;
                })).GetFirst())
      .Choose(drawn)
      .Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(DreamMirror, TheGuardIsSparedForTheTurnWhenTheFamilySummonsIt) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  Card source = PlaceFamilySummoner(board, guard);
  board.Activate(source).Trigger(guard).Resolve();
  board.Destroy(opponent, guard).Resolve();
  EXPECT_TRUE(guard.IsOnField());
  Card second = board.Place(me, LOCATION_HAND, kGuard);
  // The second Guard is summoned just as the first was, but gets no Trigger answer because the
  // first one used up the name.
  board.Activate(PlaceFamilySummoner(board, second)).Resolve();  // once per turn by name
  board.Destroy(opponent, second).Resolve();
  EXPECT_FALSE(second.IsOnField());
  // The Guard that survived earlier now falls, so its protection ends with the turn in which it
  // was gained.
  board.EndTurn().Resolve();
  board.Destroy(opponent, guard).Resolve();
  EXPECT_FALSE(guard.IsOnField());
}

TEST(DreamMirror, TheGuardTurnedFaceDownIsNotSpared) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  Card source = PlaceFamilySummoner(board, guard);
  // Meanwhile acts between the trigger's activation and its resolution, so the Guard is already
  // face-down when the protection would be applied.
  board.Activate(source)
      .Trigger(guard)
      .Meanwhile([&] { Duel::ChangePosition(guard, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again before the attempt, so the destruction shows that protection was never gained,
  // not that it was hidden while face-down.
  board.ChangePosition(me, guard, POS_FACEUP_ATTACK).Resolve();
  board.Destroy(opponent, guard).Resolve();
  EXPECT_FALSE(guard.IsOnField());
}

// Only a member's effect spares it: not a Pendulum Summon between Dream Mirror Scales, which has no
// summoning effect, nor another monster's effect.
TEST(DreamMirror, TheGuardAnswersAMembersEffectButNotAPendulumSummon) {
  const Plain member = {.type = TYPE_EFFECT, .setcodes = {SET_DREAM_MIRROR}};
  struct Case {
    SummonKind kind;
    Plain source;
    bool offered;
  };
  // The first two rows share the same member and differ in the kind of summon; the last two share
  // the kind and differ in the set of the source.
  for (auto [kind, source, offered] : {Case{SummonKind::kPendulum, member, false},
                                       {SummonKind::kEffect, member, true},
                                       {SummonKind::kEffect, {.type = TYPE_EFFECT}, false}}) {
    SCOPED_TRACE(NameOf(kind));
    Board board;
    Card guard = board.Place(me, LOCATION_HAND, kGuard);
    LaidSummon summon = LaySummon(board, kind, source, me, guard);
    if (offered) {
      summon.play.Trigger(guard).Resolve();
    } else {
      summon.play.NeverOffering(guard).Resolve();
    }
    board.Destroy(opponent, guard).Resolve();
    // `offered` also predicts survival, since the Guard outlives the destruction exactly when its
    // trigger could be used.
    EXPECT_EQ(guard.IsOnField(), offered);
  }
}

// Summoned in the Damage Step, both still answer.
TEST(DreamMirror, TheFamilysSummonsAreAnsweredInTheDamageStep) {
  Board board;
  board.Place(me, LOCATION_FZONE, kTerror);
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  Card drawn = board.Place(me, LOCATION_DECK);
  Card source = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_DREAM_MIRROR}});
  // Without the Damage Step property this Quick Effect could not be activated there, and the test
  // would never reach the triggers it is about.
  Quick(source, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation(
          [guard, summoner](const Call& call) { Duel::SpecialSummon(guard + summoner, call.tp); })
      .Register();
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  // The source is held back until the battle reaches the Damage Step. It then summons both
  // monsters at once, so both triggers answer the same event.
  board.Attack(attacker, foe)
      .RespondWhen([] { return Duel::IsDamageStep(); }, source)
      .Trigger(guard)
      .Choose(drawn)
      .Resolve();
  EXPECT_TRUE(guard.IsHasEffect(EFFECT_INDESTRUCTABLE_EFFECT));
  EXPECT_TRUE(drawn.IsLocation(LOCATION_DECK) && Duel::GetFieldGroupCount(me, LOCATION_HAND) == 0);
}

TEST(DreamMirror, TheGuardsProtectionCanBeDeclined) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  Card source = PlaceFamilySummoner(board, guard);
  board.Activate(source).Decline(guard).Resolve();
  board.Destroy(opponent, guard).Resolve();
  EXPECT_FALSE(guard.IsOnField());
}

TEST(DreamMirror, TheGuardTributesItselfForItsCounterpartUnderTerror) {
  Board board;
  board.Place(opponent, LOCATION_FZONE, kTerror);
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  // Four fillers and the Guard occupy all five Main Monster Zones, so the counterpart has to take
  // the zone that the Tribute frees.
  Group fillers = board.Fill(me, LOCATION_MZONE, 4);
  Card counterpart = board.Place(me, LOCATION_DECK, kCounterpart);
  board.Activate(guard).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE) && guard.IsReason(REASON_RELEASE));
  EXPECT_TRUE(counterpart.IsLocation(LOCATION_MZONE));
  // Zones are cleared and more counterparts added, so the second Guard lacks nothing except a
  // fresh use for the turn.
  Duel::SendtoGrave(fillers, REASON_RULE);
  Card second = board.Place(me, LOCATION_MZONE, kGuard);
  board.Fill(me, LOCATION_DECK, 2, {.code = kCounterpart});
  EXPECT_FALSE(board.CanActivate(second));
  // Two turn ends lead back to my own turn, where the effect may be used again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(DreamMirror, TheGuardNeedsTerrorAndAMainZoneWhenTheFieldIsFull) {
  {
    Board board;
    PlaceJoy(board, me, LOCATION_FZONE);
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    board.Place(me, LOCATION_DECK, kCounterpart);
    EXPECT_FALSE(board.CanActivate(guard));
  }
  Board board;
  board.Place(me, LOCATION_FZONE, kTerror);
  // From the Extra Monster Zone the Tribute frees no Main Monster Zone, and all five are filled,
  // so a monster from the Deck would have nowhere to go.
  Card guard = board.Place(me, LOCATION_EMZONE, kGuard);
  board.Fill(me, LOCATION_MZONE, 5);
  board.Place(me, LOCATION_DECK, kCounterpart);
  EXPECT_FALSE(board.CanActivate(guard));
}

TEST(DreamMirror, ThePlacerPutsTheFirstPickInItsPlayersOwnZone) {
  for (Player player : {me, opponent}) {
    Board board({.turn_player = player});
    Card joy = board.Place(player, LOCATION_DECK, kJoy);
    Card terror = board.Place(player, LOCATION_HAND, kTerror);
    Card spell = board.Place(player, LOCATION_HAND, kPlacer);
    // Terror is picked first and stays with the player, while Joy, the card left over, goes to the
    // other player's Field Zone.
    board.Activate(spell).Choose(terror).Resolve();
    EXPECT_TRUE(terror.IsLocation(LOCATION_FZONE) && terror.IsControler(player));
    EXPECT_TRUE(joy.IsLocation(LOCATION_FZONE) && joy.IsControler(player.Opponent()));
    // A fresh pair is supplied, so the second copy is not refused for want of Field Spells.
    board.Place(player, LOCATION_DECK, kJoy);
    board.Place(player, LOCATION_DECK, kTerror);
    EXPECT_FALSE(board.CanActivate(board.Place(player, LOCATION_HAND, kPlacer)));
  }
}

TEST(DreamMirror, ThePlacerNeedsBothFieldSpells) {
  Board board;
  board.Place(me, LOCATION_DECK, kJoy);
  // Two copies of Joy are not a pair; one of each Field Spell is required.
  board.Place(me, LOCATION_HAND, kJoy);
  Card spell = board.Place(me, LOCATION_HAND, kPlacer);
  EXPECT_FALSE(board.CanActivate(spell));
  Card terror = board.Place(me, LOCATION_DECK, kTerror);
  // Terror leaves the Deck before resolution. The count below covers both Field Zones, so Joy must
  // not be placed on its own either.
  board.Activate(spell).Meanwhile([&] { Duel::SendtoGrave(terror, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_FZONE, LOCATION_FZONE), 0);
}

// The Guard's summon of its counterpart is declared for no player: here the Guard is the
// opponent's.
TEST(DreamMirror, TheGuardsSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_FZONE, kTerror);
  Card guard = board.Place(opponent, LOCATION_MZONE, kGuard);
  board.Place(opponent, LOCATION_DECK, kCounterpart);
  // The declaration is read once the effect is activated and before it resolves, while the card to
  // be summoned is still in the Deck.
  board.Activate(guard)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace
