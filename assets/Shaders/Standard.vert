void main() {
    Emit(inPosition);
}
